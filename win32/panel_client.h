#pragma once

#include <optional>

#include "command/command_transport.h"

namespace mirelkan::win32 {

// The command line's way to the running panel on Windows: the command as WM_COPYDATA to its
// window, answered the same way. A panel that does not answer, or answers with something else,
// answers a failure.
class PanelClient final : public PanelTransport {
public:
    // Leaves what is kept in the store to run here.
    std::optional<CommandOutcome> Ask(const RadioCommand& command) override;
};

// The night words and a station's name are kept in the registry, whence the running panel reads
// them again when told: its messages carry a key and a number, not a name or a window of the day.
bool KeptInTheStore(const RadioCommand& command);

}  // namespace mirelkan::win32
