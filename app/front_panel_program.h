#pragma once

#include "command/command_line.h"

namespace mirelkan {

// The window's part of the program: runs the front panel that the command line asks for, on the
// user's adapter and station memory, until its window is closed or the program is asked to
// terminate, or switches its autostart entry. Returns the process's exit status.
int RunFrontPanel(const CommandLine& commandLine, int argc, char** argv);

}  // namespace mirelkan
