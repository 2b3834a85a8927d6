// The whole program, started as it is installed, driving an FT245 on the emulated bus.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "memory/station_memory.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/temporary_directory.h"
#include "tests/usb/emulated_usb_bus.h"

extern char** environ;

namespace mirelkan::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Property;
using namespace std::chrono_literals;

// Generous: the program starts Qt, and under the sanitizers everything is slower.
constexpr auto Patience = 30s;

bool WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// A child process with this process's environment plus some variables of its own: it inherits
// umockdev's preload and the testbed's directory, and so sees the emulated bus. What it prints
// is kept.
class ChildProgram {
public:
    ChildProgram(const std::string& path, const std::map<std::string, std::string>& variables,
                 std::vector<std::string> arguments = {}) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            if (!variables.contains(text.substr(0, text.find('=')))) environment.push_back(text);
        }
        for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
        std::vector<char*> envp;
        for (std::string& text : environment) envp.push_back(text.data());
        envp.push_back(nullptr);
        arguments.insert(arguments.begin(), path);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, OutputPath("stdout").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, OutputPath("stderr").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ChildProgram() {
        if (Running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Started() const { return pid_ > 0; }
    bool Running() {
        if (pid_ <= 0 || status_) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        return !status_;
    }
    void Signal(int signal) const { kill(pid_, signal); }
    // The wait status once the program has ended.
    std::optional<int> Status() const { return status_; }
    std::string StandardOutput() const { return Output("stdout"); }
    std::string StandardError() const { return Output("stderr"); }

private:
    std::string OutputPath(const char* stream) const { return output_.Path() / stream; }
    std::string Output(const char* stream) const {
        std::ifstream file(OutputPath(stream));
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    TemporaryDirectory output_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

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

    ChildProgram program(MIRELKAN_EXECUTABLE, {{"QT_QPA_PLATFORM", "offscreen"},
                                               {"XDG_CONFIG_HOME", config.Path().string()},
                                               {"XDG_RUNTIME_DIR", runtime.Path().string()}});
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

// The board is not the first FTDI chip on the bus: only the one named is driven, at start and at
// the close; the other is at most asked for its serial number.
TEST(MirelkanProgram, DrivesOnlyTheAdapterItsDeviceOptionNames) {
    EmulatedUsbBus bus;
    EmulatedFt245& gpsCable = bus.AddFt245("FTGPS001");
    EmulatedFt245& board = bus.AddFt245("A50285BI");
    TemporaryDirectory config;
    TemporaryDirectory runtime;
    const StationMemory memory(config.Path() / "mirelkan");
    memory.SaveSlot(10, "98200000");

    for (const std::string& device :
         {std::string("s:0x0403:0x6001:A50285BI"), "d:1/" + std::to_string(board.Address())}) {
        SCOPED_TRACE(device);
        board.Clear();
        gpsCable.Clear();
        ChildProgram program(MIRELKAN_EXECUTABLE,
                             {{"QT_QPA_PLATFORM", "offscreen"},
                              {"XDG_CONFIG_HOME", config.Path().string()},
                              {"XDG_RUNTIME_DIR", runtime.Path().string()}},
                             {"--device", device});
        ASSERT_TRUE(WaitFor([&] { return WordsLatched(board, 1) || !program.Running(); }));
        ASSERT_TRUE(program.Running()) << program.StandardError();
        program.Signal(SIGTERM);
        ASSERT_TRUE(WaitFor([&] { return !program.Running(); }));
        ASSERT_TRUE(WIFEXITED(*program.Status()));
        EXPECT_EQ(WEXITSTATUS(*program.Status()), 0);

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

class MirelkanCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

// The program is given a platform that does not exist: had it gone on to make its window, Qt
// would have aborted it. The chip on the bus sees nothing and the station memory stays empty.
TEST_P(MirelkanCommandLine, EndsBeforeAWindowOrTheChipIsReached) {
    EmulatedUsbBus bus;
    EmulatedFt245& chip = bus.AddFt245();
    TemporaryDirectory config;
    TemporaryDirectory runtime;

    ChildProgram program(MIRELKAN_EXECUTABLE,
                         {{"QT_QPA_PLATFORM", "no-such-platform"},
                          {"XDG_CONFIG_HOME", config.Path().string()},
                          {"XDG_RUNTIME_DIR", runtime.Path().string()}},
                         GetParam().arguments);
    ASSERT_TRUE(program.Started()) << MIRELKAN_EXECUTABLE;
    ASSERT_TRUE(WaitFor([&] { return !program.Running(); })) << "the program did not end";
    ASSERT_TRUE(WIFEXITED(*program.Status())) << "ended by signal " << WTERMSIG(*program.Status());
    EXPECT_EQ(WEXITSTATUS(*program.Status()), GetParam().exitStatus);
    EXPECT_TRUE(program.StandardOutput().starts_with(GetParam().stdoutStart))
        << program.StandardOutput();
    EXPECT_TRUE(program.StandardError().starts_with(GetParam().stderrStart))
        << program.StandardError();
    if (GetParam().stdoutStart.empty()) {
        EXPECT_EQ(program.StandardOutput(), "");
    }
    if (GetParam().stderrStart.empty()) {
        EXPECT_EQ(program.StandardError(), "");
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
        CommandLineCase{{"--help"}, 0, "Usage: mirelkan [options]\n", ""},
        CommandLineCase{{"--version"}, 0, "Mirelkan ", ""}));

}  // namespace
}  // namespace mirelkan::testing
