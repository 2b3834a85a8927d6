#pragma once

#include "command/command_line.h"

namespace mirelkan {

// Starts the front panel that the command line asks for: decides whether this is the one panel
// (or raises the running one), counts the adapters, turns the sound on and tunes to the last
// frequency, all before the window's libraries are loaded, so that in a car the radio plays as
// soon as the program runs; then loads the window's part, which takes that radio over. Returns
// the process's exit status.
int StartPanel(const CommandLine& commandLine, int argc, char** argv);

}  // namespace mirelkan
