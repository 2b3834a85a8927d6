// The whole program, started as it is installed, driving an FT245 on the emulated bus.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "memory/file_station_memory.h"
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
// umockdev's preload and the testbed's directory, and so sees the emulated bus.
class ChildProgram {
public:
    ChildProgram(const std::string& path, const std::map<std::string, std::string>& variables) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            if (!variables.contains(text.substr(0, text.find('=')))) environment.push_back(text);
        }
        for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
        std::vector<char*> envp;
        for (std::string& text : environment) envp.push_back(text.data());
        envp.push_back(nullptr);
        std::string program = path;
        char* argv[] = {program.data(), nullptr};
        if (posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) pid_ = -1;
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

private:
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
    const FileStationMemory memory(config.Path() / "mirelkan");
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

}  // namespace
}  // namespace mirelkan::testing
