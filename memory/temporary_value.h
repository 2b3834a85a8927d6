#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "memory/file_descriptor.h"

namespace mirelkan {

// A new text for a value, written to a temporary file beside it and renamed over it, so that a
// crash at any instant leaves the old text or the new one. The writer holds an exclusive flock
// on its temporary file from creation until it has been renamed into place; a temporary file
// that nobody holds locked was left by a writer that is gone. Removed unless renamed.
class TemporaryValue {
public:
    TemporaryValue(const std::filesystem::path& directory, const std::string& name);
    ~TemporaryValue();
    TemporaryValue(const TemporaryValue&) = delete;
    TemporaryValue& operator=(const TemporaryValue&) = delete;

    // Writes the text and flushes it to disk.
    bool Write(std::string_view text);
    bool RenameTo(const std::filesystem::path& target);

private:
    std::string path_;
    FileDescriptor file_{-1};
    bool committed_ = false;
};

// Removes the temporary files of the named value that their writers left behind when they were
// killed or the power went, leaving alone those of writers still at work.
void RemoveLeftoverTemporaries(const std::filesystem::path& directory, const std::string& name);

}  // namespace mirelkan
