#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "link/device_description.h"
#include "radio/radio_command.h"

namespace mirelkan {

// "autostart on" and "autostart off": whether the panel starts with the user's session.
enum class Autostart { On, Off };

// What the program is asked to do by its command line.
struct CommandLine {
    // The program ends at once with this status after printing the text: --help and --version
    // end with 0 on standard output, a usage error with 2 on standard error.
    struct Ending {
        int exitStatus;
        QString text;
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

// Reads the whole command line, the program's path first. Touches no device and needs no
// application object, so that a wrong command line ends the program before a window or the
// adapter is reached.
CommandLine ReadCommandLine(const QStringList& arguments);

// The program's arguments as texts.
QStringList ArgumentsOf(int argc, const char* const* argv);

// Prints the ending's text on the stream it belongs on and returns its exit status.
int Finish(const CommandLine::Ending& ending);

}  // namespace mirelkan
