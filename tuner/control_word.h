#pragma once

#include <string>

#include "tuner/frequency.h"

namespace mirelkan {

// The LM7001's serial word as 24 characters '0'/'1', first character sent first:
// 14 divider bits least significant first, "00", the sound bit, "00", "00011".
using ControlWord = std::string;

inline constexpr int ControlWordLength = 24;

ControlWord BuildControlWord(Frequency frequency, SoundBit soundBit);

}  // namespace mirelkan
