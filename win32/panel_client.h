#pragma once

#include <optional>

#include "front/command_transport.h"

namespace mirelkan::win32 {

// The command line's way to the running panel on Windows: the command as WM_COPYDATA to its
// window, answered the same way. A panel that does not answer, or answers with something else,
// answers a failure.
class PanelClient final : public PanelTransport {
public:
    // This panel has no night face: the night words only keep the setting, as without a panel.
    std::optional<CommandOutcome> Ask(const RadioCommand& command) override;
};

}  // namespace mirelkan::win32
