/*
 * Tells whether a file holds a text as cheaply as it can: Holds checks type and size with lstat,
 * then compares the remembered text if the status still matches, and opens the file only when it
 * does not. A match found by opening is not remembered; only Remember adds to the map.
 */
#include "memory/known_texts.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

#include "memory/file_descriptor.h"

namespace mirelkan {

namespace {

// The inode tells a file replaced by a rename; ctime also moves when a file is rewritten and its
// mtime set back.
bool Same(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

bool ReadHolds(const std::filesystem::path& path, std::string_view text) {
    // A link or a FIFO can have taken the name since the lstat: O_NOFOLLOW refuses the one,
    // O_NONBLOCK keeps the other from blocking.
    FileDescriptor file(
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return false;
    // One byte more than the text tells a file that has grown since.
    return ReadAtMost(file.Get(), text.size() + 1) == text;
}

}  // namespace

void KnownTexts::Remember(const std::filesystem::path& path, const struct stat& status,
                          std::string_view text) {
    known_[path] = Known{status, std::string(text)};
}

bool KnownTexts::Holds(const std::filesystem::path& path, std::string_view text) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) != text.size())
        return false;
    const auto known = known_.find(path);
    if (known != known_.end() && Same(known->second.status, status))
        return known->second.text == text;
    return ReadHolds(path, text);
}

}  // namespace mirelkan
