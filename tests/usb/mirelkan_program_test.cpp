// The whole program, started as it is installed, driving an FT245 on the emulated bus.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "memory/file_station_memory.h"
#include "tests/support/file_text.h"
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

// Slot 10's file as it stands: which file, and when it was last written.
std::pair<ino_t, std::int64_t> FileOf(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    return {status.st_ino, status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

// The frequency does not change, so slot 10's file is left as it was, neither rewritten nor
// replaced: a car PC's SD card wears with every flushed write.
TEST_F(MirelkanProgram, SendsTheLastFrequencyAtStartAndMutesTheTunerWhenTerminated) {
    memory.SaveSlot(10, "98200000");
    const auto slot10 = FileOf(memory.KeyDirectory() / "10");

    ChildProgram program(ProgramPath(), Start());
    ASSERT_TRUE(program.Started()) << ProgramPath();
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
    EXPECT_EQ(FileOf(memory.KeyDirectory() / "10"), slot10);
}

// The store went read-only under the running program (here: the value became a directory):
// the tuner is still muted, the error is written where a shutdown's log sees it, and the exit
// status says that the frequency was not remembered.
TEST_F(MirelkanProgram, FailedSaveInATerminationCloseEndsWithAFailure) {
    memory.SaveSlot(10, "98200000");
    TemporaryDirectory output;
    ChildStart start = Start();
    start.standardError = output.Path() / "stderr";

    ChildProgram program(ProgramPath(), start);
    ASSERT_TRUE(program.Started()) << ProgramPath();
    ASSERT_TRUE(WaitFor([&] { return WordsLatched(chip, 1) || !program.Running(); }));
    ASSERT_TRUE(program.Running()) << "the program ended at start-up";
    // The program may still be saving slot 10 after its first word: replace it until the
    // directory stays, which no later save can replace.
    const std::filesystem::path slot10 = memory.KeyDirectory() / "10";
    while (!std::filesystem::is_directory(slot10)) {
        std::error_code raced;
        std::filesystem::remove(slot10, raced);
        std::filesystem::create_directory(slot10, raced);
    }

    program.Signal(SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return !program.Running(); })) << "SIGTERM did not end the program";
    ASSERT_TRUE(WIFEXITED(*program.Status())) << "ended by signal " << WTERMSIG(*program.Status());
    EXPECT_EQ(WEXITSTATUS(*program.Status()), 1);
    EXPECT_THAT(FileText(start.standardError),
                ::testing::HasSubstr("Failed to set data for '10'\n"));
    EXPECT_THAT(DecodeLm7001(chip.PinStates()), StartAndMutedClose(1964));
}

// A shutdown that comes before the program has caught its signals: here the signal is already
// pending, held back by the parent's mask, when the program starts. It still tunes, then closes
// as a close does.
TEST_F(MirelkanProgram, SignalBeforeTheHandlersAreInstalledEndsTheProgramAsACloseDoes) {
    memory.SaveSlot(10, "98200000");
    ChildStart start = Start();
    start.blockedSignals = {SIGTERM};

    ChildProgram program(ProgramPath(), start);
    ASSERT_TRUE(program.Started()) << ProgramPath();
    program.Signal(SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return !program.Running(); })) << "SIGTERM did not end the program";
    ASSERT_TRUE(WIFEXITED(*program.Status())) << "ended by signal " << WTERMSIG(*program.Status());
    EXPECT_EQ(WEXITSTATUS(*program.Status()), 0);
    EXPECT_THAT(DecodeLm7001(chip.PinStates()), StartAndMutedClose(1964));
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
}

// The board is not the first FTDI chip on the bus: only the one named is driven, at start and at
// the close; the other is at most asked for its serial number.
TEST(MirelkanProgramDevice, DrivesOnlyTheAdapterItsDeviceOptionNames) {
    EmulatedUsbBus bus;
    EmulatedFt245& gpsCable = bus.AddFt245("FTGPS001");
    EmulatedFt245& board = bus.AddFt245("A50285BI");
    TemporaryDirectory config;
    TemporaryDirectory runtime;
    const FileStationMemory memory(config.Path() / "mirelkan");
    memory.SaveSlot(10, "98200000");

    for (const std::string& device :
         {std::string("s:0x0403:0x6001:A50285BI"), "d:1/" + std::to_string(board.Address())}) {
        SCOPED_TRACE(device);
        board.Clear();
        gpsCable.Clear();
        TemporaryDirectory output;
        ChildProgram program(ProgramPath(), {ProgramVariables(config, runtime),
                                             {"--device", device},
                                             {},
                                             output.Path() / "stderr"});
        ASSERT_TRUE(WaitFor([&] { return WordsLatched(board, 1) || !program.Running(); }));
        ASSERT_TRUE(program.Running()) << FileText(output.Path() / "stderr");
        program.Signal(SIGTERM);
        ASSERT_TRUE(WaitFor([&] { return !program.Running(); }));
        ASSERT_TRUE(WIFEXITED(*program.Status())) << FileText(output.Path() / "stderr");
        EXPECT_EQ(WEXITSTATUS(*program.Status()), 0) << FileText(output.Path() / "stderr");

        EXPECT_THAT(DecodeLm7001(board.PinStates()),
                    ElementsAre(Property(&LatchedWord::SoundBit, '1'),
                                Property(&LatchedWord::SoundBit, '0')));
        for (const WireEvent& event : gpsCable.Events()) {
            EXPECT_EQ(event.kind, WireEvent::Kind::Control) << event;
            EXPECT_EQ(event.requestType, 0x80) << event;
        }
    }
}

struct CommandLineCase {
    std::vector<std::string> arguments;
    int exitStatus;
    std::string stdoutStart;
    std::string stderrStart;
};

void PrintTo(const CommandLineCase& run, std::ostream* out) {
    for (const std::string& argument : run.arguments) *out << argument << ' ';
}

class MirelkanCommandLine : public ProgramTest,
                            public ::testing::WithParamInterface<CommandLineCase> {};

// The program is given a platform that does not exist: had it gone on to make its window, Qt
// would have aborted it. The chip on the bus sees nothing and the station memory stays empty.
TEST_P(MirelkanCommandLine, EndsBeforeAWindowOrTheChipIsReached) {
    TemporaryDirectory output;
    ChildStart start = Start();
    start.variables["QT_QPA_PLATFORM"] = "no-such-platform";
    start.arguments = GetParam().arguments;
    start.standardOutput = output.Path() / "stdout";
    start.standardError = output.Path() / "stderr";

    ChildProgram program(ProgramPath(), start);
    ASSERT_TRUE(program.Started()) << ProgramPath();
    ASSERT_TRUE(WaitFor([&] { return !program.Running(); })) << "the program did not end";
    ASSERT_TRUE(WIFEXITED(*program.Status())) << "ended by signal " << WTERMSIG(*program.Status());
    EXPECT_EQ(WEXITSTATUS(*program.Status()), GetParam().exitStatus);
    const std::string standardOutput = FileText(start.standardOutput);
    const std::string standardError = FileText(start.standardError);
    EXPECT_TRUE(standardOutput.starts_with(GetParam().stdoutStart)) << standardOutput;
    EXPECT_TRUE(standardError.starts_with(GetParam().stderrStart)) << standardError;
    if (GetParam().stdoutStart.empty()) {
        EXPECT_EQ(standardOutput, "");
    }
    if (GetParam().stderrStart.empty()) {
        EXPECT_EQ(standardError, "");
    }
    EXPECT_THAT(chip.Events(), ::testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(config.Path()));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, MirelkanCommandLine,
    ::testing::Values(
        CommandLineCase{{"--bogus"}, 2, "", "mirelkan: Unknown option 'bogus'.\n"},
        CommandLineCase{
            {"--fullscreen", "--device"}, 2, "", "mirelkan: Missing value after '--device'.\n"},
        CommandLineCase{{"--device", "0403:6001"},
                        2,
                        "",
                        "mirelkan: '0403:6001' is not a device description libftdi can read"},
        CommandLineCase{{"--device=s:0x0403:0x6001"},
                        2,
                        "",
                        "mirelkan: 's:0x0403:0x6001' is not a device description libftdi can read"},
        CommandLineCase{{"tune", "abc"}, 2, "", "mirelkan: 'abc' is not a number of MHz.\n"},
        CommandLineCase{
            {"tune", "99999"}, 2, "", "mirelkan: '99999' MHz does not fit in 32 bits.\n"},
        CommandLineCase{
            {"preset", "0"}, 2, "", "mirelkan: '0' is not a preset key: the keys are 1 to 8.\n"},
        CommandLineCase{{"fly"}, 2, "", "mirelkan: Unknown command 'fly'.\n"},
        CommandLineCase{{"--help"}, 0, "Usage: mirelkan [options] [command]\n", ""},
        CommandLineCase{{"--version"}, 0, "Mirelkan ", ""}));

}  // namespace
}  // namespace mirelkan::testing
