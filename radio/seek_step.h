#pragma once

#include <cstdint>

#include "tuner/frequency.h"

namespace mirelkan {

// A radio has no track to seek in: a steering wheel's seek keys and MPRIS Seek tune instead, one
// small step (0,1 MHz, as the "0,5 MHz" keys) up or down by the sign of the offset.
inline constexpr Frequency SeekStep = 2 * ChannelStep;

// The step of a seek by this offset; none for none.
constexpr Frequency SeekStepOf(std::int64_t offset) {
    return offset > 0 ? SeekStep : offset < 0 ? -SeekStep : 0;
}

}  // namespace mirelkan
