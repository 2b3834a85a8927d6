#pragma once

#include <chrono>

#include "command/command_transport.h"

namespace mirelkan {

// How long the command line waits for the running panel to answer: long beside a panel serving a
// flood of other calls, which answers within a second or two, and short enough for a script in a
// car to go on.
inline constexpr std::chrono::seconds PanelAnswerPatience{5};

// The exit status of a command the panel took and did not answer in time: unlike a failure, it
// may yet be carried out.
inline constexpr int UnansweredExitStatus = 3;

// What such a command ends in.
CommandOutcome UnansweredCommand();

}  // namespace mirelkan
