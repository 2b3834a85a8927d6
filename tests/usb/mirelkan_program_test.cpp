// The whole program, started as it is installed, driving an FT245 on the emulated bus.
#include <signal.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include <vector>

#include "memory/station_memory.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/temporary_directory.h"
#include "tests/usb/child_program.h"
#include "tests/usb/emulated_usb_bus.h"

namespace mirelkan::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Property;

// A transmission is complete once the chip's interface is released again.
bool WordsLatched(const EmulatedFt245& chip, std::size_t count) {
    const std::vector<WireEvent> events = chip.Events();
    return DecodeLm7001(chip.PinStates()).size() >= count && !events.empty() &&
           events.back() == ReleaseInterface();
}

TEST(MirelkanProgram, SendsTheLastFrequencyAtStartAndMutesTheTunerWhenTerminated) {
    EmulatedUsbBus bus;
    EmulatedFt245& chip = bus.AddFt245();
    TemporaryDirectory config;
    TemporaryDirectory runtime;
    const StationMemory memory(config.Path() / "mirelkan");
    memory.SaveSlot(10, "98200000");

    // No session bus: whatever runs on the machine's own must not take part.
    ChildProgram program(
        MIRELKAN_EXECUTABLE,
        {{"QT_QPA_PLATFORM", "offscreen"},
         {"XDG_CONFIG_HOME", config.Path().string()},
         {"XDG_RUNTIME_DIR", runtime.Path().string()},
         {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (runtime.Path() / "none").string()}});
    ASSERT_TRUE(program.Started()) << MIRELKAN_EXECUTABLE;
    ASSERT_TRUE(WaitFor([&] { return WordsLatched(chip, 1) || !program.Running(); }));
    ASSERT_TRUE(program.Running()) << "the program ended at start-up";
    EXPECT_EQ(memory.LoadSlot(10), "98200000");

    program.Signal(SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return !program.Running(); })) << "SIGTERM did not end the program";
    ASSERT_TRUE(WIFEXITED(*program.Status())) << "ended by signal " << WTERMSIG(*program.Status());
    EXPECT_EQ(WEXITSTATUS(*program.Status()), 0);

    // One word at start-up, sound on; one at the close, the same divider muted.
    EXPECT_THAT(
        DecodeLm7001(chip.PinStates()),
        ElementsAre(
            AllOf(Property(&LatchedWord::Divider, 1964), Property(&LatchedWord::SoundBit, '1')),
            AllOf(Property(&LatchedWord::Divider, 1964), Property(&LatchedWord::SoundBit, '0'))));
    EXPECT_EQ(chip.Events().back(), ReleaseInterface());
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
}

}  // namespace
}  // namespace mirelkan::testing
