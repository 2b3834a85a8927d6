#pragma once

#include <functional>
#include <memory>

#include "radio/radio_command.h"

namespace mirelkan {

class PinPort;

// Runs a command given on the command line: on the running panel over the session bus, whose
// display then follows, or, when no panel runs, straight on the tuner through the adapter that
// makeAdapter gives and the user's station memory. The status goes to standard output; a
// failure's message, the error dialog's text, to standard error. Returns the exit status: 0 done,
// 1 failed. Needs the application object.
int RunRadioCommand(const RadioCommand& command,
                    const std::function<std::unique_ptr<PinPort>()>& makeAdapter);

}  // namespace mirelkan
