#pragma once

#include <optional>
#include <string>

#include "command/command_words.h"

namespace mirelkan {

// What a command given on the command line ends in: its exit status, 0 done and 1 failed, and
// what it prints: on standard output when done (the status), on standard error when failed (the
// failure's text).
struct CommandOutcome {
    int exitStatus;
    std::string text;  // UTF-8
    bool operator==(const CommandOutcome&) const = default;
};

// The way to the running panel: the session bus on Linux, WM_COPYDATA on Windows.
class PanelTransport {
public:
    virtual ~PanelTransport() = default;
    // Has the running panel run the command and gives its outcome; nothing when no panel runs,
    // or the panel does not take this command, so that it runs here. A panel that does not
    // answer as it should is a failed command.
    virtual std::optional<CommandOutcome> Ask(const RadioCommand& command) = 0;
};

}  // namespace mirelkan
