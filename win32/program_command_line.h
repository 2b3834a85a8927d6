#pragma once

#include <optional>
#include <string>
#include <vector>

#include "radio/radio_command.h"

namespace mirelkan::win32 {

// What the program is asked to do by its command line.
struct ProgramCommandLine {
    // The program ends at once with this status after printing the text: --help and --version
    // end with 0 on standard output, a usage error with 2 on standard error.
    struct Ending {
        int exitStatus;
        std::string text;
        bool onStandardError;
    };
    std::optional<Ending> ending;

    // A command for the radio instead of the panel: "tune 87.5", "status".
    std::optional<RadioCommand> command;

    // --fullscreen: the panel fills the screen, without a frame.
    bool fullScreen = false;
};

inline constexpr int UsageErrorStatus = 2;

// Reads the whole command line, in UTF-8, the program's path first. Touches nothing, so that a
// wrong command line ends the program before a window or the adapter is reached.
ProgramCommandLine ReadProgramCommandLine(const std::vector<std::string>& arguments);

}  // namespace mirelkan::win32
