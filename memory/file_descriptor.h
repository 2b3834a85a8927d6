#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>

namespace mirelkan {

// An open file descriptor, closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Gives the descriptor up without closing it.
    int Release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void Reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// At most limit bytes read from the descriptor, fewer where it ends; none when reading fails.
inline std::optional<std::string> ReadAtMost(int fd, std::size_t limit) {
    std::string data(limit, '\0');
    std::size_t size = 0;
    while (size < data.size()) {
        const ssize_t got = ::read(fd, data.data() + size, data.size() - size);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        size += static_cast<std::size_t>(got);
    }
    data.resize(size);
    return data;
}

}  // namespace mirelkan
