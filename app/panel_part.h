#pragma once

#include "command/command_line.h"

namespace mirelkan {

struct StartedPanel;

// The window's part of the program, RunFrontPanel, is a module of its own, loaded only when the
// panel has started or its autostart entry is switched: a command word never loads Qt's Widgets
// and Gui, nor the rest of the window's libraries, and the panel's start-up word goes out before
// they are loaded. The module's entry, by this name.
inline constexpr char PanelPartEntry[] = "MirelkanRunFrontPanel";
using PanelPartFunction = int(const CommandLine& commandLine, int argc, char** argv,
                              StartedPanel* started);

// Loads the module beside the program and runs the panel it has started (none to switch the
// autostart entry). A module that cannot be loaded ends the program with status 1 and the
// reason on standard error.
int RunPanelPart(const CommandLine& commandLine, int argc, char** argv, StartedPanel* started);

}  // namespace mirelkan
