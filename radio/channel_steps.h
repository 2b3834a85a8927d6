#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mirelkan {

// A step the radio takes moves the divider by whole channels: a multiple of ChannelStep
// (0.05 MHz), so that the word sent and the frequency remembered agree.
bool IsWholeChannelSteps(std::int64_t hertz);

// "'0.07' MHz is not a multiple of 0.05 MHz", with the amount as the caller wrote it, unit
// included.
std::string NotWholeChannelStepsMessage(std::string_view amount);

}  // namespace mirelkan
