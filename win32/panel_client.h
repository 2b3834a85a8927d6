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

// The night words, a station's name and the station files' words are kept in the registry, whence
// the running panel reads them again when told: its messages carry a key and a number, not a
// name, a window of the day or a file.
bool KeptInTheStore(const RadioCommand& command);

}  // namespace mirelkan::win32
