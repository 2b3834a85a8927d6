#pragma once

#include <filesystem>

#include "command/command_line.h"

namespace mirelkan {

// Where the current user's autostart entry goes: $XDG_CONFIG_HOME/autostart/mirelkan.desktop.
std::filesystem::path AutostartEntryPath();

// "autostart on" writes the entry, starting this program with the command line's --fullscreen
// and --device, and names it on standard output; "autostart off" removes it. Returns the exit
// status, with what failed on standard error.
int SwitchAutostart(Autostart autostart, const CommandLine& commandLine);

}  // namespace mirelkan
