#pragma once

#include <optional>
#include <string>
#include <vector>

#include "command/command_words.h"
#include "link/device_description.h"

namespace mirelkan {

// "autostart on" and "autostart off": whether the panel starts with the user's session.
enum class Autostart { On, Off };

// What the program is asked to do by its command line.
struct CommandLine {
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
    // Instead of the panel, its autostart entry is written, with the options below, or removed.
    std::optional<Autostart> autostart;

    // The panel fills the screen, without a frame.
    bool fullscreen = false;
    // The one adapter to drive, in libftdi's words ("s:0x0403:0x6001:A50285BI"); without it,
    // the first FTDI adapter.
    std::optional<DeviceDescription> device;
};

inline constexpr int UsageErrorStatus = 2;

// Reads the whole command line, the program's path first, as given (UTF-8 on Linux). Touches no
// device and needs no toolkit, so that a wrong command line ends the program before a window or
// the adapter is reached.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

}  // namespace mirelkan
