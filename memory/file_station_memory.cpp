#include "memory/file_station_memory.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "memory/store_error.h"

namespace mirelkan {

namespace {

const char* const KeyPath = "Software/Mirelkan";

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr) return entry->pw_dir;
    return "/";
}

// Relative values of XDG_CONFIG_HOME are invalid and ignored, as the base directory rules say.
std::filesystem::path ConfigHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && *xdg == '/') return xdg;
    return HomeDirectory() / ".config";
}

std::string ValueName(int slot) { return std::to_string(slot); }

StoreError SetDataFailed(int slot) {
    return StoreError("Failed to set data for '" + ValueName(slot) + "'");
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Closes now, so that a failed close (a late write error) can be seen.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A temporary file beside the value, removed unless it has been renamed into place.
class TemporaryValue {
public:
    explicit TemporaryValue(const std::filesystem::path& directory, int slot)
        : path_((directory / ("." + ValueName(slot) + ".XXXXXX")).string()),
          file_(::mkstemp(path_.data())),
          created_(file_.Get() >= 0) {}
    ~TemporaryValue() {
        if (created_ && !committed_) ::unlink(path_.c_str());
    }
    TemporaryValue(const TemporaryValue&) = delete;
    TemporaryValue& operator=(const TemporaryValue&) = delete;

    bool Write(std::string_view text) {
        return file_.Get() >= 0 && WriteAll(file_.Get(), text) && ::fsync(file_.Get()) == 0 &&
               file_.Close();
    }
    bool RenameTo(const std::filesystem::path& target) {
        committed_ = ::rename(path_.c_str(), target.c_str()) == 0;
        return committed_;
    }

private:
    std::string path_;
    FileDescriptor file_;
    bool created_;
    bool committed_ = false;
};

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
    std::error_code error;
    std::filesystem::create_directories(keyDirectory_, error);
    if (error) throw SetDataFailed(slot);
    TemporaryValue value(keyDirectory_, slot);
    if (!value.Write(text) || !value.RenameTo(keyDirectory_ / ValueName(slot)))
        throw SetDataFailed(slot);
    SyncDirectory(keyDirectory_);
}

std::string FileStationMemory::LoadSlot(int slot) const {
    const std::string name = ValueName(slot);
    // Non-blocking, so that a FIFO in place of a value cannot hang the program.
    FileDescriptor file(::open((keyDirectory_ / name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        throw StoreError("Failed to get data for '" + name + "'");
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw StoreError("Invalid data type for '" + name + "'");
    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            throw StoreError("Failed to get data for '" + name + "'");
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text.substr(0, text.find('\0'));
}

}  // namespace mirelkan
