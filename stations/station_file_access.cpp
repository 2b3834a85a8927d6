// Reading and replacing station files whole, each platform its own way.
#include <string>

#include "stations/station_file.h"

#ifdef _WIN32
#include <windows.h>

#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "memory/file_descriptor.h"
#endif

namespace mirelkan {

namespace {

std::string Named(const std::filesystem::path& path) {
    std::string named(1, '\'');
    named += Utf8Name(path);
    return named += '\'';
}

StationFileError TooLarge(const std::filesystem::path& path) {
    return StationFileError(Named(path) + " is larger than " +
                            std::to_string(StationFileLimit >> 20) +
                            " MiB: a station list is kilobytes");
}

#ifndef _WIN32
StationFileError Refused(const std::filesystem::path& path, const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return StationFileError(Named(path) + " is a directory");
    return StationFileError(Named(path) + " is not a regular file");
}

// Takes the reason from errno, so it has to be called straight after the call that failed.
StationFileError Failed(const std::filesystem::path& path, const char* doing) {
    return StationFileError(Named(path) + ": " + doing + ": " + std::strerror(errno));
}
#endif

// The file's bytes, read whole.
std::string FileData(const std::filesystem::path& path) {
#ifdef _WIN32
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error) throw StationFileError(Named(path) + ": " + error.message());
    if (std::filesystem::is_directory(status))
        throw StationFileError(Named(path) + " is a directory");
    if (!std::filesystem::is_regular_file(status))
        throw StationFileError(Named(path) + " is not a regular file");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw StationFileError(Named(path) + " cannot be opened");
    // One byte over the limit, so that a file of exactly the limit can be told from a longer one.
    // A shorter file sets failbit at its end, which is no fault here; hence the test of bad() and
    // the size from gcount().
    std::string data(StationFileLimit + 1, '\0');
    file.read(data.data(), static_cast<std::streamsize>(data.size()));
    if (file.bad()) throw StationFileError(Named(path) + " cannot be read");
    data.resize(static_cast<std::size_t>(file.gcount()));
#else
    // A FIFO or a device is not opened at all: opening one can block or have effects of its own.
    // Checked again once open, in case the name was replaced between.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) throw Failed(path, "cannot be read");
    if (!S_ISREG(status.st_mode)) throw Refused(path, status);
    // O_NONBLOCK keeps the open from waiting if a FIFO has taken the name since the check, and
    // O_NOCTTY keeps a terminal from becoming the program's controlling one.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) throw Failed(path, "cannot be opened");
    if (::fstat(file.Get(), &status) != 0) throw Failed(path, "cannot be read");
    if (!S_ISREG(status.st_mode)) throw Refused(path, status);
    if (static_cast<std::uintmax_t>(status.st_size) > StationFileLimit) throw TooLarge(path);
    // The file may grow after fstat, so the read has its own bound, and the extra byte lets the
    // test below notice.
    const std::optional<std::string> read = ReadAtMost(file.Get(), StationFileLimit + 1);
    if (!read) throw Failed(path, "cannot be read");
    const std::string& data = *read;
#endif
    if (data.size() > StationFileLimit) throw TooLarge(path);
    return data;
}

}  // namespace

StationList ReadStationFile(const std::filesystem::path& path) {
    // Stays outside the try, since FileData's errors already name the file; those of the text
    // readers do not, and the catch puts the path before them.
    const std::string data = FileData(path);
    try {
        return ReadStationText(data);
    } catch (const StationFileError& error) {
        throw StationFileError(Named(path) + ", " + error.what());
    }
}

void WriteStationFile(const std::filesystem::path& path, std::string_view text) {
    // The part file lies in the same folder, as a rename replaces a file in one step only within
    // one file system.
    std::filesystem::path part = path;
    part += ".part";
#ifdef _WIN32
    {
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        file.close();
        // Tested after close, which writes out what is still buffered and can itself fail.
        if (!file) throw StationFileError(Named(path) + " cannot be written");
    }
    if (!MoveFileExW(part.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(part.c_str());
        throw StationFileError(Named(path) + " cannot be written");
    }
#else
    // O_TRUNC clears what an interrupted write left behind, and O_NOFOLLOW refuses a symbolic link
    // in the part file's place.
    FileDescriptor file(
        ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.Get() < 0) throw Failed(path, "cannot be written");
    std::size_t written = 0;
    while (written < text.size()) {
        // A write may take less than asked: if 4096 of 5000 bytes go out, the next round offers
        // the last 904.
        const ssize_t wrote = ::write(file.Get(), text.data() + written, text.size() - written);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            // Built before the unlink, which may change errno.
            const StationFileError failed = Failed(path, "cannot be written");
            ::unlink(part.c_str());
            throw failed;
        }
        written += static_cast<std::size_t>(wrote);
    }
    // The order matters: the text is flushed to disk before the name points to it, and the first
    // failure stops the chain, so the old file stays in place until the new one is complete.
    if (::fsync(file.Get()) != 0 || ::close(file.Release()) != 0 ||
        ::rename(part.c_str(), path.c_str()) != 0) {
        const StationFileError failed = Failed(path, "cannot be written");
        ::unlink(part.c_str());
        throw failed;
    }
#endif
}

}  // namespace mirelkan
