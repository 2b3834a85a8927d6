/*
 * Wraps reads of the station memory so that a standard exception from loading or parsing becomes
 * an empty result, letting callers scan slots without handling errors.
 */
#include "radio/stored_frequency.h"

#include <exception>

#include "memory/station_memory.h"

namespace mirelkan {

std::optional<Frequency> StoredFrequency(const StationMemory& memory, int slot) {
    try {
        return ReadFrequency(memory.LoadSlot(slot));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string StoredName(const StationMemory& memory, int slot) {
    try {
        return memory.LoadName(slot);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace mirelkan
