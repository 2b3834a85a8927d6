#include "app/panel_start.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>

#include "app/panel_part.h"
#include "app/started_panel.h"
#include "app/termination_hold.h"
#include "link/adapter_pin_port.h"
#include "link/adapter_watch.h"
#include "memory/station_memory.h"
#include "radio/radio.h"
#include "remote/panel_name.h"

namespace mirelkan {

namespace {

// The board watched from just after the start-up word (made before it, the watch would delay the
// word by a few milliseconds on a cold start); the window counts again once it follows the watch,
// so that nothing that came or went since the start's count is missed. Without udev the panel
// runs as before, its count that of the start.
std::unique_ptr<AdapterWatch> WatchedBoard(const CommandLine& commandLine) {
    try {
        return std::make_unique<AdapterWatch>(commandLine.device);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirelkan: the tuner board is not followed: %s\n", error.what());
        return nullptr;
    }
}

}  // namespace

int StartPanel(const CommandLine& commandLine, int argc, char** argv) {
    // Before anything that takes a while: a SIGTERM sent meanwhile waits for the window to be
    // closed by it, which mutes the tuner.
    HoldTerminationSignals();
    PanelName name;
    if (name.Claim() == PanelClaim::Running)
        return RaiseRunningPanel() ? EXIT_SUCCESS : EXIT_FAILURE;
    StartedPanel started{name, nullptr, nullptr, {}, {}};
    std::unique_ptr<AdapterPinPort> port;
    std::unique_ptr<StationMemory> memory;
    std::optional<Radio> radio;
    try {
        port = std::make_unique<AdapterPinPort>(commandLine.device);
        memory = StationMemoryForCurrentUser();
        radio.emplace(*port, *memory);
        started.radio = &*radio;
    } catch (...) {
        started.setUpError = std::current_exception();
    }
    if (radio) {
        try {
            radio->Start();
        } catch (...) {
            started.startError = std::current_exception();
        }
    }
    const std::unique_ptr<AdapterWatch> watch = WatchedBoard(commandLine);
    started.watch = watch.get();
    const int status = RunPanelPart(commandLine, argc, argv, &started);
    if (radio) MuteBeforeEndingWithoutWindow(*radio);
    return status;
}

}  // namespace mirelkan
