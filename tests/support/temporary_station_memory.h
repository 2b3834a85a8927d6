#pragma once

#include <memory>

#include "memory/station_memory.h"

namespace mirelkan::testing {

// The platform's station memory in a fresh place of its own, removed with everything in it: a
// temporary directory for the file store, temporary registry keys for the registry store.
class TemporaryStationMemory {
public:
    TemporaryStationMemory();
    ~TemporaryStationMemory();
    TemporaryStationMemory(const TemporaryStationMemory&) = delete;
    TemporaryStationMemory& operator=(const TemporaryStationMemory&) = delete;

    const StationMemory& Memory() const;

    // Puts something other than text into the slot: loading it fails with "Invalid data type
    // for '<slot>'". In the file store, saving it fails too.
    void SpoilSlot(int slot);
    // Makes saving the slot fail with "Failed to set data for '<slot>'". The registry refuses it
    // for the whole key.
    void RefuseSaving(int slot);
    // Puts something other than text into the slot's name: loading it fails.
    void SpoilName(int slot);

private:
    struct Place;
    std::unique_ptr<Place> place_;
};

}  // namespace mirelkan::testing
