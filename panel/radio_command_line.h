#pragma once

#include "tuner/radio_command.h"

namespace mirelkan {

// Runs a command given on the command line: on the running panel over the session bus, whose
// display then follows, or, when no panel runs, straight on the tuner. The status goes to
// standard output; a failure's message, the error dialog's text, to standard error. Returns the
// exit status: 0 done, 1 failed. Needs the application object.
int RunRadioCommand(const RadioCommand& command);

// The program started with arguments: "--help" lists the commands, other words are read as one
// and run. Words that make no command give exit status 2, with the usage on standard error.
int RunCommandLine(int argc, char** argv);

}  // namespace mirelkan
