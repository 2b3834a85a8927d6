// The whole program, started as it is installed, driving an FT245 on the emulated bus.
#include <signal.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/usb/program_fixture.h"

namespace mirelkan::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Property;

using MirelkanProgram = ProgramTest;

// One word at start-up, sound on; one at the close, the same divider muted.
auto StartAndMutedClose(int divider) {
    return ElementsAre(
        AllOf(Property(&LatchedWord::Divider, divider), Property(&LatchedWord::SoundBit, '1')),
        AllOf(Property(&LatchedWord::Divider, divider), Property(&LatchedWord::SoundBit, '0')));
}

TEST_F(MirelkanProgram, SendsTheLastFrequencyAtStartAndMutesTheTunerWhenTerminated) {
    memory.SaveSlot(10, "98200000");

    ChildProgram program(MIRELKAN_EXECUTABLE, Start());
    ASSERT_TRUE(program.Started()) << MIRELKAN_EXECUTABLE;
    ASSERT_TRUE(WaitFor([&] { return WordsLatched(chip, 1) || !program.Running(); }));
    ASSERT_TRUE(program.Running()) << "the program ended at start-up";
    EXPECT_EQ(memory.LoadSlot(10), "98200000");

    program.Signal(SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return !program.Running(); })) << "SIGTERM did not end the program";
    ASSERT_TRUE(WIFEXITED(*program.Status())) << "ended by signal " << WTERMSIG(*program.Status());
    EXPECT_EQ(WEXITSTATUS(*program.Status()), 0);

    EXPECT_THAT(DecodeLm7001(chip.PinStates()), StartAndMutedClose(1964));
    EXPECT_EQ(chip.Events().back(), ReleaseInterface());
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
}

// The store went read-only under the running program (here: the value became a directory):
// the tuner is still muted, the error is written where a shutdown's log sees it, and the exit
// status says that the frequency was not remembered.
TEST_F(MirelkanProgram, FailedSaveInATerminationCloseEndsWithAFailure) {
    memory.SaveSlot(10, "98200000");
    TemporaryDirectory output;
    ChildStart start = Start();
    start.standardError = output.Path() / "stderr";

    ChildProgram program(MIRELKAN_EXECUTABLE, start);
    ASSERT_TRUE(program.Started()) << MIRELKAN_EXECUTABLE;
    ASSERT_TRUE(WaitFor([&] { return WordsLatched(chip, 1) || !program.Running(); }));
    ASSERT_TRUE(program.Running()) << "the program ended at start-up";
    std::filesystem::remove(memory.KeyDirectory() / "10");
    std::filesystem::create_directory(memory.KeyDirectory() / "10");

    program.Signal(SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return !program.Running(); })) << "SIGTERM did not end the program";
    ASSERT_TRUE(WIFEXITED(*program.Status())) << "ended by signal " << WTERMSIG(*program.Status());
    EXPECT_EQ(WEXITSTATUS(*program.Status()), 1);
    std::ostringstream standardError;
    standardError << std::ifstream(start.standardError).rdbuf();
    EXPECT_THAT(standardError.str(), ::testing::HasSubstr("Failed to set data for '10'\n"));
    EXPECT_THAT(DecodeLm7001(chip.PinStates()), StartAndMutedClose(1964));
}

// A shutdown that comes before the program has caught its signals: here the signal is already
// pending, held back by the parent's mask, when the program starts. It still tunes, then closes
// as a close does.
TEST_F(MirelkanProgram, SignalBeforeTheHandlersAreInstalledEndsTheProgramAsACloseDoes) {
    memory.SaveSlot(10, "98200000");
    ChildStart start = Start();
    start.blockedSignals = {SIGTERM};

    ChildProgram program(MIRELKAN_EXECUTABLE, start);
    ASSERT_TRUE(program.Started()) << MIRELKAN_EXECUTABLE;
    program.Signal(SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return !program.Running(); })) << "SIGTERM did not end the program";
    ASSERT_TRUE(WIFEXITED(*program.Status())) << "ended by signal " << WTERMSIG(*program.Status());
    EXPECT_EQ(WEXITSTATUS(*program.Status()), 0);
    EXPECT_THAT(DecodeLm7001(chip.PinStates()), StartAndMutedClose(1964));
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
}

}  // namespace
}  // namespace mirelkan::testing
