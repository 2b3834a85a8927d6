#include "memory/file_station_memory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>

#include "memory/config_home.h"
#include "memory/file_descriptor.h"
#include "memory/known_texts.h"
#include "memory/slot_text.h"
#include "memory/station_name.h"
#include "memory/store_error.h"
#include "memory/temporary_value.h"

namespace mirelkan {

namespace {

const char* const KeyPath = "Software/Mirelkan";

std::string ValueName(int slot) { return std::to_string(slot); }

const char* const NamesDirectory = "Names";

// How messages name a name's value.
std::string NameLabel(int slot) { return std::string(NamesDirectory) + "/" + ValueName(slot); }

// Makes the rename itself durable. A failure here cannot undo it, so it is not reported.
void SyncDirectory(const std::filesystem::path& directory) {
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

// Replaces the value's text atomically, unless it holds that text already. label: the value as
// messages name it.
void WriteValueFile(KnownTexts& known, const std::filesystem::path& directory,
                    const std::string& name, std::string_view text, const std::string& label) {
    const StoreError failed("Failed to set data for '" + label + "'");
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) throw failed;
    RemoveLeftoverTemporaries(directory, name);
    if (known.Holds(directory / name, text)) return;
    known.Forget(directory / name);
    TemporaryValue value(directory, name);
    if (!value.Write(text) || !value.RenameTo(directory / name)) throw failed;
    SyncDirectory(directory);
}

// The value's text, bounded as SlotText bounds it; empty when there is no such value.
std::string ReadValueFile(KnownTexts& known, const std::filesystem::path& directory,
                          const std::string& name, const std::string& label) {
    const std::filesystem::path path = directory / name;
    // A device or a FIFO in place of a value is not opened at all: opening one can block or
    // have effects of its own. Checked again once open, in case the name was replaced between.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        throw StoreError("Failed to get data for '" + label + "'");
    }
    if (!S_ISREG(status.st_mode)) throw StoreError("Invalid data type for '" + label + "'");
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        throw StoreError("Failed to get data for '" + label + "'");
    }
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw StoreError("Invalid data type for '" + label + "'");
    // One byte past the limit tells a text that is too long from one that just fits.
    const std::optional<std::string> data = ReadAtMost(file.Get(), SlotTextLimit + 1);
    if (!data) throw StoreError("Failed to get data for '" + label + "'");
    if (static_cast<std::uintmax_t>(status.st_size) == data->size())
        known.Remember(path, status, *data);
    return SlotText(*data);
}

}  // namespace

FileStationMemory::FileStationMemory(std::filesystem::path root)
    : keyDirectory_(std::move(root) / KeyPath) {}

FileStationMemory FileStationMemory::ForCurrentUser() {
    return FileStationMemory(ConfigHome() / "mirelkan");
}

void FileStationMemory::SaveSlot(int slot, std::string_view text) const {
    WriteValueFile(known_, keyDirectory_, ValueName(slot), text, ValueName(slot));
}

std::string FileStationMemory::LoadSlot(int slot) const {
    return ReadValueFile(known_, keyDirectory_, ValueName(slot), ValueName(slot));
}

void FileStationMemory::SaveValue(std::string_view name, std::string_view text) const {
    WriteValueFile(known_, keyDirectory_, std::string(name), text, std::string(name));
}

std::string FileStationMemory::LoadValue(std::string_view name) const {
    return ReadValueFile(known_, keyDirectory_, std::string(name), std::string(name));
}

void FileStationMemory::SaveName(int slot, std::string_view name) const {
    const std::string text = StationName(name);
    const std::string label = NameLabel(slot);
    const std::filesystem::path directory = keyDirectory_ / NamesDirectory;
    if (!text.empty()) return WriteValueFile(known_, directory, ValueName(slot), text, label);
    std::error_code error;
    std::filesystem::remove(directory / ValueName(slot), error);
    if (error) throw StoreError("Failed to set data for '" + label + "'");
}

std::string FileStationMemory::LoadName(int slot) const {
    return StationName(
        ReadValueFile(known_, keyDirectory_ / NamesDirectory, ValueName(slot), NameLabel(slot)));
}

}  // namespace mirelkan
