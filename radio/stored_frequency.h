#pragma once

#include <optional>
#include <string>

#include "tuner/frequency.h"

namespace mirelkan {

class StationMemory;

// The frequency a slot holds, or nothing when it is empty, unreadable or not a number: for
// looking ahead at slots, where a broken one is simply passed over.
std::optional<Frequency> StoredFrequency(const StationMemory& memory, int slot);

// The slot's name, or the empty text when it has none or it cannot be read: a name only labels
// a station, and a broken one must not stand in the way of tuning it.
std::string StoredName(const StationMemory& memory, int slot);

}  // namespace mirelkan
