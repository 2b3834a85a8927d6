/*
 * Tells whether an amount in hertz is a whole number of channel steps, and words the refusal.
 */
#include "radio/channel_steps.h"

#include "tuner/frequency.h"

namespace mirelkan {

// Zero and negative multiples pass too, as their remainder is also 0.
bool IsWholeChannelSteps(std::int64_t hertz) { return hertz % ChannelStep == 0; }

std::string NotWholeChannelStepsMessage(std::string_view amount) {
    return std::string(amount) + " is not a multiple of 0.05 MHz";
}

}  // namespace mirelkan
