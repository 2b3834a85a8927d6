#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "memory/file_station_memory.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/wait_within.h"
#include "tests/usb/child_program.h"
#include "tests/usb/emulated_usb_bus.h"
#include "tests/usb/program_path.h"

namespace mirelkan::testing {

using namespace std::chrono_literals;

// Generous: the program starts Qt, and under the sanitizers everything is slower.
inline constexpr auto Patience = 30s;

inline bool WaitFor(const std::function<bool()>& condition) {
    return WaitWithin(condition, Patience);
}

// A transmission is complete once the chip's interface is released after its last write. A count
// of the adapters may read the chip's descriptors after that: the panel counts again as its window
// starts to follow the board.
inline bool WordsLatched(const EmulatedFt245& chip, std::size_t count) {
    const std::vector<WireEvent> events = chip.Events();
    const auto lastWrite = std::find_if(events.rbegin(), events.rend(), [](const WireEvent& event) {
        return event.kind == WireEvent::Kind::BulkOut;
    });
    return DecodeLm7001(chip.PinStates()).size() >= count &&
           std::find(events.rbegin(), lastWrite, ReleaseInterface()) != lastWrite;
}

// What the program is started with: the offscreen platform, its store and runtime folders in
// these, and no session bus and no system bus, so that whatever runs on the machine's own (or a
// bus the machine has not got) takes no part.
inline std::map<std::string, std::string> ProgramVariables(const TemporaryDirectory& config,
                                                           const TemporaryDirectory& runtime) {
    const std::string noBus = "unix:path=" + (runtime.Path() / "no-bus").string();
    return {{"QT_QPA_PLATFORM", "offscreen"},
            {"XDG_CONFIG_HOME", config.Path().string()},
            {"XDG_RUNTIME_DIR", runtime.Path().string()},
            {"DBUS_SESSION_BUS_ADDRESS", noBus},
            {"DBUS_SYSTEM_BUS_ADDRESS", noBus}};
}

// The mirelkan program, started as it is installed, on an emulated bus with one FT245 and with
// its station memory in a temporary directory.
class ProgramTest : public ::testing::Test {
protected:
    ChildStart Start() const { return {ProgramVariables(config, runtime)}; }

    EmulatedUsbBus bus;
    EmulatedFt245& chip = bus.AddFt245();
    TemporaryDirectory config;
    TemporaryDirectory runtime;
    const FileStationMemory memory{config.Path() / "mirelkan"};
};

}  // namespace mirelkan::testing
