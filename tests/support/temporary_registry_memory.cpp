/*
 * Backs TemporaryStationMemory with the registry store, using two separate temporary keys as its
 * user and machine roots. Faults are planted under the user root only.
 */
#include "memory/registry_station_memory.h"
#include "tests/support/registry_test_keys.h"
#include "tests/support/temporary_station_memory.h"

namespace mirelkan::testing {

// The keys are declared before memory so that their handles are open when it is built and are
// closed only after it is gone.
struct TemporaryStationMemory::Place {
    TemporaryRegistryKey user;
    TemporaryRegistryKey machine;
    RegistryStationMemory memory{user.Get(), machine.Get()};
};

TemporaryStationMemory::TemporaryStationMemory() : place_(std::make_unique<Place>()) {}
TemporaryStationMemory::~TemporaryStationMemory() = default;

const StationMemory& TemporaryStationMemory::Memory() const { return place_->memory; }

void TemporaryStationMemory::SpoilSlot(int slot) {
    WriteRawValue(place_->user.Get(), std::to_string(slot).c_str(), REG_DWORD,
                  std::string_view("\x01\x00\x00\x00", 4));
}

void TemporaryStationMemory::SpoilName(int slot) {
    WriteRawName(place_->user.Get(), std::to_string(slot).c_str(), REG_DWORD,
                 std::string_view("\x01\x00\x00\x00", 4));
}

// Spoil slots or names before this call, since their writes need the access it takes away.
void TemporaryStationMemory::RefuseSaving(int) { DenyWriting(place_->user.Get()); }

}  // namespace mirelkan::testing
