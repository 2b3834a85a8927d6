#include "memory/temporary_value.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace mirelkan {

namespace {

// Names are "." + value name + "." + six characters chosen by mkostemp.
constexpr std::string_view UniqueSuffix = "XXXXXX";

std::string TemporaryPrefix(const std::string& name) { return "." + name + "."; }

// A cleaner may remove a new file in the instant before its writer locks it; the writer then
// starts again with another. Each such loss needs a cleaner's whole pass, so a few tries suffice.
constexpr int CreateAttempts = 16;

int LockExclusively(int fd, int how) {
    int result;
    do result = ::flock(fd, how);
    while (result != 0 && errno == EINTR);
    return result;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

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

}  // namespace

TemporaryValue::TemporaryValue(const std::filesystem::path& directory, const std::string& name) {
    const std::string pattern =
        (directory / (TemporaryPrefix(name) + std::string(UniqueSuffix))).string();
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        std::string path = pattern;
        FileDescriptor file(::mkostemp(path.data(), O_CLOEXEC));
        if (file.Get() < 0) return;
        struct stat status {};
        if (LockExclusively(file.Get(), LOCK_EX) != 0 || ::fstat(file.Get(), &status) != 0) return;
        if (status.st_nlink == 0) continue;
        path_ = std::move(path);
        file_.Reset(file.Release());
        return;
    }
}

TemporaryValue::~TemporaryValue() {
    if (file_.Get() >= 0 && !committed_) ::unlink(path_.c_str());
}

// Closing is left to the end: the file stays locked until it has been renamed. Any write error
// has been reported by fsync by then.
bool TemporaryValue::Write(std::string_view text) {
    return file_.Get() >= 0 && WriteAll(file_.Get(), text) && ::fsync(file_.Get()) == 0;
}

bool TemporaryValue::RenameTo(const std::filesystem::path& target) {
    committed_ = file_.Get() >= 0 && ::rename(path_.c_str(), target.c_str()) == 0;
    return committed_;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& directory, const std::string& name) {
    const std::string prefix = TemporaryPrefix(name);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string file = entry->path().filename().string();
        if (!file.starts_with(prefix) || file.size() != prefix.size() + UniqueSuffix.size())
            continue;
        // Not following links nor waiting on a FIFO: only a regular file is one of ours.
        FileDescriptor leftover(::open(entry->path().c_str(),
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened {
        }, named{};
        if (leftover.Get() < 0 || ::fstat(leftover.Get(), &opened) != 0 ||
            !S_ISREG(opened.st_mode) || LockExclusively(leftover.Get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        // Locked by us now, so no writer is at work on it; but the name may have been renamed
        // into place and taken again by a new file since it was opened.
        if (::lstat(entry->path().c_str(), &named) == 0 && SameFile(opened, named))
            ::unlink(entry->path().c_str());
    }
}

}  // namespace mirelkan
