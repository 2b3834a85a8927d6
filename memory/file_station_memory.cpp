#include "memory/file_station_memory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "memory/config_home.h"
#include "memory/file_descriptor.h"
#include "memory/slot_text.h"
#include "memory/store_error.h"
#include "memory/temporary_value.h"

namespace mirelkan {

namespace {

const char* const KeyPath = "Software/Mirelkan";

StoreError SetDataFailed(const std::string& name) {
    return StoreError("Failed to set data for '" + name + "'");
}

// Makes the rename itself durable. A failure here cannot undo it, so it is not reported.
void SyncDirectory(const std::filesystem::path& directory) {
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

}  // namespace

FileStationMemory::FileStationMemory(std::filesystem::path root)
    : keyDirectory_(std::move(root) / KeyPath) {}

FileStationMemory FileStationMemory::ForCurrentUser() {
    return FileStationMemory(ConfigHome() / "mirelkan");
}

void FileStationMemory::SaveSlot(int slot, std::string_view text) const {
    SaveValue(std::to_string(slot), text);
}

std::string FileStationMemory::LoadSlot(int slot) const { return LoadValue(std::to_string(slot)); }

void FileStationMemory::SaveValue(std::string_view valueName, std::string_view text) const {
    const std::string name(valueName);
    std::error_code error;
    std::filesystem::create_directories(keyDirectory_, error);
    if (error) throw SetDataFailed(name);
    RemoveLeftoverTemporaries(keyDirectory_, name);
    TemporaryValue value(keyDirectory_, name);
    if (!value.Write(text) || !value.RenameTo(keyDirectory_ / name)) throw SetDataFailed(name);
    SyncDirectory(keyDirectory_);
}

std::string FileStationMemory::LoadValue(std::string_view valueName) const {
    const std::string name(valueName);
    const std::filesystem::path path = keyDirectory_ / name;
    // A device or a FIFO in place of a value is not opened at all: opening one can block or
    // have effects of its own. Checked again once open, in case the name was replaced between.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        throw StoreError("Failed to get data for '" + name + "'");
    }
    if (!S_ISREG(status.st_mode)) throw StoreError("Invalid data type for '" + name + "'");
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        throw StoreError("Failed to get data for '" + name + "'");
    }
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw StoreError("Invalid data type for '" + name + "'");
    // One byte past the limit tells a text that is too long from one that just fits.
    std::string data(SlotTextLimit + 1, '\0');
    std::size_t size = 0;
    while (size < data.size()) {
        ssize_t got = ::read(file.Get(), data.data() + size, data.size() - size);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            throw StoreError("Failed to get data for '" + name + "'");
        }
        size += static_cast<std::size_t>(got);
    }
    data.resize(size);
    return SlotText(data);
}

}  // namespace mirelkan
