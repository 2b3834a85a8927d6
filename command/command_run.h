#pragma once

#include <functional>
#include <memory>

#include "command/command_transport.h"

namespace mirelkan {

class PinPort;

// Runs a command given on the command line: on the running panel, whose display then follows,
// or, when none takes it, straight on the tuner through the adapter that makeAdapter gives and
// the user's station memory. A failure here is told in the error box's words.
CommandOutcome RunCommand(const RadioCommand& command, PanelTransport& panel,
                          const std::function<std::unique_ptr<PinPort>()>& makeAdapter);

}  // namespace mirelkan
