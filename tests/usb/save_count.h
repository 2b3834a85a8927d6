#pragma once

#include <filesystem>
#include <vector>

namespace mirelkan::testing {

// Counts the saves made in the given directories from now on: each text renamed into place, and
// each name removed.
class SaveCount {
public:
    explicit SaveCount(const std::vector<std::filesystem::path>& directories);
    ~SaveCount();
    SaveCount(const SaveCount&) = delete;
    SaveCount& operator=(const SaveCount&) = delete;

    int Saves();

private:
    int watch_;
    int saves_ = 0;
};

}  // namespace mirelkan::testing
