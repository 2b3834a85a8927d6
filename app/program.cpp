/*
 * Takes the first case that fits the command line: prints a ready ending, hands an autostart
 * switch to the window's module, starts the panel when there is no command, or else runs the
 * command.
 */
#include "app/program.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/panel_part.h"
#include "app/panel_start.h"
#include "command/command_line.h"
#include "command/command_run.h"
#include "link/adapter_pin_port.h"
#include "remote/session_bus_transport.h"

namespace mirelkan {

int RunProgram(int argc, char** argv) {
    const CommandLine commandLine = ReadCommandLine(std::vector<std::string>(argv, argv + argc));
    if (commandLine.ending) {
        std::FILE* stream = commandLine.ending->onStandardError ? stderr : stdout;
        std::fputs(commandLine.ending->text.c_str(), stream);
        return commandLine.ending->exitStatus;
    }
    // The null panel is what makes RunFrontPanel switch the autostart entry instead of opening a
    // window.
    if (commandLine.autostart) return RunPanelPart(commandLine, argc, argv, nullptr);
    if (!commandLine.command) return StartPanel(commandLine, argc, argv);
    SessionBusTransport panel;
    const CommandOutcome outcome =
        RunCommand(*commandLine.command, panel, [&commandLine]() -> std::unique_ptr<PinPort> {
            // Made only when RunCommand calls for it, so creating the transport opens no adapter.
            return std::make_unique<AdapterPinPort>(commandLine.device);
        });
    std::fputs(outcome.text.c_str(), outcome.exitStatus == 0 ? stdout : stderr);
    return outcome.exitStatus;
}

}  // namespace mirelkan
