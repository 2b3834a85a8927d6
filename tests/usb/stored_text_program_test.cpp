// The whole program started on a slot 10 that holds something else than a frequency: it shows
// the error, stays small and quick, and a shutdown still closes it and mutes the tuner.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/usb/program_fixture.h"

namespace mirelkan::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Property;

namespace fs = std::filesystem;

constexpr int InitialDivider = 115'700'000 / 50'000;

// The program is idle in its event loop, here its error dialog's, once it stops using the CPU.
bool WaitUntilIdle(const ChildProgram& program) {
    long before = program.CpuTicks();
    return WaitFor([&] {
        std::this_thread::sleep_for(300ms);
        const long now = program.CpuTicks();
        return std::exchange(before, now) == now;
    });
}

class StoredText : public ProgramTest {
protected:
    struct Run {
        bool ended = false;
        int status = -1;
        long peakMemoryKiB = 0;
        std::chrono::milliseconds toIdle{}, toEnd{};
    };

    // Starts the program, waits until it sits in its error dialog, notes its peak memory, then
    // terminates it.
    // `watch` is asked while the program runs and ends the run early when it says so.
    Run StartAndTerminate(const std::function<bool()>& watch = [] { return false; }) {
        Run run;
        ChildProgram program(ProgramPath(), Start());
        EXPECT_TRUE(program.Started()) << ProgramPath();
        const auto started = std::chrono::steady_clock::now();
        if (!WaitUntilIdle(program) || watch()) return run;
        const auto idle = std::chrono::steady_clock::now();
        const long peakMemoryKiB = program.PeakMemoryKiB();
        program.Signal(SIGTERM);
        if (!WaitFor([&] { return watch() || !program.Running(); }) || program.Running())
            return run;
        run = {true, *program.Status(), peakMemoryKiB,
               std::chrono::duration_cast<std::chrono::milliseconds>(idle - started),
               std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - idle)};
        return run;
    }

    void WriteSlot10(const std::string& start, off_t size = -1) {
        fs::create_directories(memory.KeyDirectory());
        std::ofstream(memory.KeyDirectory() / "10", std::ios::binary) << start;
        if (size >= 0) fs::resize_file(memory.KeyDirectory() / "10", size);
    }

    // Nothing was sent at start, the text being no frequency; the close sent the initial one,
    // muted, and remembered it.
    void ExpectClosedAsACloseDoes(const Run& run) {
        ASSERT_TRUE(run.ended) << "the program did not end on SIGTERM";
        ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status);
        EXPECT_EQ(WEXITSTATUS(run.status), 0);
        EXPECT_THAT(DecodeLm7001(chip.PinStates()),
                    ElementsAre(AllOf(Property(&LatchedWord::Divider, InitialDivider),
                                      Property(&LatchedWord::SoundBit, '0'))));
        EXPECT_EQ(memory.LoadSlot(10), "115700000");
    }
};

// A picture in the markup would be read from the FIFO while the dialog lays itself out, and the
// program would wait there for ever, deaf to SIGTERM. Shown as characters, nothing opens it.
TEST_F(StoredText, MarkupIsShownAsTextAndTheProgramStaysResponsive) {
    TemporaryDirectory pictures;
    const fs::path fifo = pictures.Path() / "f";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    WriteSlot10("<img src=\"" + fifo.string() + "\">");

    // A writer's open succeeds only while a reader has the FIFO open.
    bool opened = false;
    auto fifoOpened = [&] {
        const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            opened = true;
            close(writer);
        }
        return opened;
    };
    const Run run = StartAndTerminate(fifoOpened);

    EXPECT_FALSE(opened) << "the dialog read the picture";
    ExpectClosedAsACloseDoes(run);
}

// Slot 10 far longer than a frequency: only its start is read, so the program starts as quickly
// and as small as with a short text that is no frequency, and a shutdown is answered at once.
TEST_F(StoredText, HugeSlotIsReadOnlyAtItsStart) {
    WriteSlot10("abc");
    const Run usual = StartAndTerminate();
    ExpectClosedAsACloseDoes(usual);
    std::printf("short text: idle after %lld ms, closed %lld ms after SIGTERM, peak %ld KiB\n",
                static_cast<long long>(usual.toIdle.count()),
                static_cast<long long>(usual.toEnd.count()), usual.peakMemoryKiB);

    constexpr off_t MiB = 1 << 20;
    const struct {
        const char* what;
        std::string start;
        off_t size;
    } slots[] = {
        {"64 MiB of digits", std::string(64 * MiB, '9'), -1},
        {"4 GiB, digits then a hole", std::string(8192, '9'), off_t{4096} * MiB},
    };
    for (const auto& slot : slots) {
        chip.Clear();
        WriteSlot10(slot.start, slot.size);
        const Run run = StartAndTerminate();
        ExpectClosedAsACloseDoes(run);
        std::printf("%s: idle after %lld ms, closed %lld ms after SIGTERM, peak %ld KiB\n",
                    slot.what, static_cast<long long>(run.toIdle.count()),
                    static_cast<long long>(run.toEnd.count()), run.peakMemoryKiB);
        EXPECT_LT(run.peakMemoryKiB, usual.peakMemoryKiB + 16 * 1024) << slot.what;
    }
}

}  // namespace
}  // namespace mirelkan::testing
