#pragma once

#include <optional>

#include "tuner/frequency.h"

namespace mirelkan {

class StationMemory;

// The frequency a slot holds, or nothing when it is empty, unreadable or not a number: for
// looking ahead at slots, where a broken one is simply passed over.
std::optional<Frequency> StoredFrequency(const StationMemory& memory, int slot);

}  // namespace mirelkan
