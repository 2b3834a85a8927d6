/*
 * Offers the command to the running panel first; an answer from it, even a failed one, is final.
 * Station-list commands come next, before an adapter is made, as they work on the store alone.
 * What is left drives the tuner, and exceptions from there become status 1.
 */
#include "command/command_run.h"

#include <exception>

#include "command/command_stations.h"
#include "command/command_without_panel.h"
#include "front/error_text.h"
#include "link/pin_port.h"
#include "memory/station_memory.h"

namespace mirelkan {

CommandOutcome RunCommand(const RadioCommand& command, PanelTransport& panel,
                          const std::function<std::unique_ptr<PinPort>()>& makeAdapter) {
    if (std::optional<CommandOutcome> answer = panel.Ask(command)) return *std::move(answer);
    if (IsStationsCommand(command))
        return RunStationsOnStore(command, *StationMemoryForCurrentUser(), UndoFileForCurrentUser());
    try {
        const std::unique_ptr<PinPort> adapter = makeAdapter();
        const std::unique_ptr<StationMemory> memory = StationMemoryForCurrentUser();
        return {0, RunWithoutPanel(command, *adapter, *memory)};
    } catch (const std::exception& error) {
        return {1, front::ErrorText(error.what()) + "\n"};
    } catch (...) {
        // What is caught here carries no text to show, so only the status tells of the failure.
        return {1, "\n"};
    }
}

}  // namespace mirelkan
