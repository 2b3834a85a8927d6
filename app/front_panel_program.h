#pragma once

#include "command/command_line.h"

namespace mirelkan {

struct StartedPanel;

// The window's part of the program: takes over the front panel that the program has started on
// the user's adapter and station memory, and runs its window until it is closed or the program is
// asked to terminate; or, with no panel started, switches the autostart entry. Returns the
// process's exit status.
int RunFrontPanel(const CommandLine& commandLine, int argc, char** argv, StartedPanel* started);

}  // namespace mirelkan
