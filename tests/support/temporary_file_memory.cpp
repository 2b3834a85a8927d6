/*
 * Backs TemporaryStationMemory with the file store in a temporary directory. Faults are made by
 * putting directories where the store expects files.
 */
#include <filesystem>
#include <string>

#include "memory/file_station_memory.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/temporary_station_memory.h"

namespace mirelkan::testing {

// The order of the members matters: memory is built from root's path, and destruction runs in
// reverse, so the directory goes last.
struct TemporaryStationMemory::Place {
    TemporaryDirectory root;
    FileStationMemory memory{root.Path()};
};

TemporaryStationMemory::TemporaryStationMemory() : place_(std::make_unique<Place>()) {}
// Defaulted here because unique_ptr needs the complete Place to delete it.
TemporaryStationMemory::~TemporaryStationMemory() = default;

const StationMemory& TemporaryStationMemory::Memory() const { return place_->memory; }

// A directory in place of the value can be neither read nor replaced.
void TemporaryStationMemory::SpoilSlot(int slot) {
    const std::filesystem::path value = place_->memory.KeyDirectory() / std::to_string(slot);
    // A directory cannot be created over a saved file, so the file goes first; a slot spoiled
    // earlier is left as it is.
    if (!std::filesystem::is_directory(value)) std::filesystem::remove(value);
    std::filesystem::create_directories(value);
}

void TemporaryStationMemory::RefuseSaving(int slot) { SpoilSlot(slot); }

void TemporaryStationMemory::SpoilName(int slot) {
    std::filesystem::create_directories(place_->memory.KeyDirectory() / "Names" /
                                        std::to_string(slot));
}

}  // namespace mirelkan::testing
