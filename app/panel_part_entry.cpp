#include "app/front_panel_program.h"
#include "app/panel_part.h"

// The module's entry, PanelPartEntry, found by that name when the program loads the module.
extern "C" int MirelkanRunFrontPanel(const mirelkan::CommandLine& commandLine, int argc,
                                     char** argv, mirelkan::StartedPanel* started) {
    return mirelkan::RunFrontPanel(commandLine, argc, argv, started);
}
