#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace mirelkan {

// What a store last read from each of its files, with the file as it stood then (device, inode,
// size, times), so that saving the same text again needs neither a write nor a read: a car PC
// keeps its store on an SD card, which every flushed write wears.
class KnownTexts {
public:
    // The file whose status is given was read whole and holds text.
    void Remember(const std::filesystem::path& path, const struct stat& status,
                  std::string_view text);
    void Forget(const std::filesystem::path& path) { known_.erase(path); }

    // Whether the file is a plain file that holds exactly text: known without opening it when
    // it has not changed since it was read, read afresh otherwise. A link is no plain file.
    bool Holds(const std::filesystem::path& path, std::string_view text);

private:
    struct Known {
        struct stat status;
        std::string text;
    };
    std::map<std::filesystem::path, Known> known_;
};

}  // namespace mirelkan
