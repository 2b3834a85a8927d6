// The real mirelkan on the emulated USB bus while its board is pulled, reset and plugged back, and
// while the system sleeps and resumes: the board follows the radio. The panel is driven by its own
// command line on a session bus of the test's own.
#include <signal.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/private_session_bus.h"
#include "tests/usb/chip_words.h"
#include "tests/usb/logind_stand_in.h"
#include "tests/usb/program_fixture.h"

namespace mirelkan::testing {
namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::Not;

using Words = std::vector<Word>;

// The panel on a session bus of the test's own, tuned to FM 87.5 (98 200 000 Hz) at start.
class BoardProgram : public ProgramTest {
protected:
    void SetUp() override { memory.SaveSlot(10, "98200000"); }
    void TearDown() override {
        if (panel && panel->Running()) panel->Signal(SIGKILL);
    }

    ChildStart OnTheBus(std::vector<std::string> arguments = {}) const {
        ChildStart start = Start();
        start.variables["DBUS_SESSION_BUS_ADDRESS"] = sessionBus.Address();
        start.arguments = std::move(arguments);
        return start;
    }

    // Starts the panel and waits for its first word.
    void StartPanel(ChildStart start) {
        panel.emplace(MIRELKAN_EXECUTABLE, start);
        ASSERT_TRUE(panel->Started());
        ASSERT_EQ(NewWords(1, *driven), (Words{{1964, '1'}}));
        ASSERT_TRUE(panel->Running());
    }

    // Ends the panel as a shutdown does; the only word it sends then is the muted close.
    Words WordsUntilTheEnd() {
        panel->Signal(SIGTERM);
        EXPECT_TRUE(WaitFor([&] { return !panel->Running(); }));
        return NewWords(1, *driven);
    }

    // A command given to the running panel: its exit status and what it printed.
    std::pair<int, std::string> Mirelkan(const std::vector<std::string>& arguments) const {
        TemporaryDirectory output;
        ChildStart start = OnTheBus(arguments);
        start.standardOutput = output.Path() / "stdout";
        ChildProgram program(MIRELKAN_EXECUTABLE, start);
        if (!WaitFor([&] { return !program.Running(); }) || !WIFEXITED(*program.Status()))
            return {-1, ""};
        return {WEXITSTATUS(*program.Status()), FileText(start.standardOutput)};
    }
    std::string Status() const { return Mirelkan({"status"}).second; }
    // Waits until the panel's status says the board is there, or is not.
    bool BoardShown(bool attached) const {
        return WaitFor([&] {
            const std::string status = Status();
            return attached ? status.find("adapters: 1\n") != std::string::npos &&
                                  status.find("board: missing") == std::string::npos
                            : status.find("adapters: 0\nboard: missing\n") != std::string::npos;
        });
    }

    // The words latched since the last look, once at least this many have come and the chip's
    // interface is released again.
    Words NewWords(std::size_t expected, const EmulatedFt245& on) {
        WaitFor([&] { return WordsLatched(on, seen + expected); });
        const Words all = WordsOn(on);
        const Words fresh(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
        seen = all.size();
        return fresh;
    }

    PrivateSessionBus sessionBus;
    std::optional<ChildProgram> panel;
    const EmulatedFt245* driven = &chip;
    std::size_t seen = 0;
};

TEST_F(BoardProgram, PulledWhileIdleShowsTheBoardMissingAndGetsTheWordOnceWhenBack) {
    StartPanel(OnTheBus());
    const std::string before = Status();
    EXPECT_THAT(before, AllOf(HasSubstr("adapters: 1\n"), Not(HasSubstr("board"))));

    bus.Unplug(chip);
    ASSERT_TRUE(BoardShown(false)) << Status();
    EXPECT_EQ(Status(),
              "display: FM 87.5\nfrequency: 98200000\nsound: on\nadapters: 0\n"
              "board: missing\n");
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
    EXPECT_TRUE(NewWords(0, chip).empty());

    bus.Replug(chip);
    EXPECT_EQ(NewWords(1, chip), (Words{{1964, '1'}}));
    ASSERT_TRUE(BoardShown(true)) << Status();
    EXPECT_EQ(Status(), before);
    EXPECT_EQ(WordsUntilTheEnd(), (Words{{1964, '0'}}));
}

// The board drops off the wire after byte 48 of a word: nothing more is written into the dead
// handle, and the whole word goes to the board when it is back.
TEST_F(BoardProgram, AWordCutOffIsSentWholeWhenTheBoardIsBack) {
    StartPanel(OnTheBus());
    const std::size_t pinStatesBefore = chip.PinStates().size();
    chip.FailAfterBytes(48);
    EXPECT_EQ(Mirelkan({"step", "+0.1"}).first, 0);
    EXPECT_EQ(chip.PinStates().size(), pinStatesBefore + 48);
    EXPECT_EQ(chip.RefusedTransfers(), 1u);
    EXPECT_EQ(memory.LoadSlot(10), "98300000");

    chip.Clear();
    seen = 0;
    bus.Unplug(chip);
    bus.Replug(chip);
    EXPECT_EQ(NewWords(1, chip), (Words{{1966, '1'}}));
    EXPECT_EQ(chip.PinStates().size(), 97u);
    EXPECT_EQ(WordsUntilTheEnd(), (Words{{1966, '0'}}));
}

// A reset: the board leaves and comes back three times in quick succession.
TEST_F(BoardProgram, ABurstOfReplugsGivesOneWord) {
    StartPanel(OnTheBus());
    for (int cycle = 0; cycle < 3; ++cycle) {
        bus.Unplug(chip);
        bus.Replug(chip);
    }
    EXPECT_EQ(NewWords(1, chip), (Words{{1964, '1'}}));
    EXPECT_EQ(WordsUntilTheEnd(), (Words{{1964, '0'}}));
}

TEST_F(BoardProgram, AMutedRadioStaysMutedWhenTheBoardComesBack) {
    StartPanel(OnTheBus());
    EXPECT_EQ(Mirelkan({"mute"}).first, 0);
    EXPECT_EQ(NewWords(2, chip), (Words{{1964, '0'}, {1964, '0'}}));

    bus.Unplug(chip);
    ASSERT_TRUE(BoardShown(false));
    bus.Replug(chip);
    EXPECT_EQ(NewWords(1, chip), (Words{{1964, '0'}}));
    EXPECT_EQ(WordsUntilTheEnd(), (Words{{1964, '0'}}));
}

// Keys pressed while the board is away move the radio and are remembered; the board then gets
// the latest word only.
TEST_F(BoardProgram, StepsWhileTheBoardIsAwayReachItAsTheLatestWordOnly) {
    StartPanel(OnTheBus());
    bus.Unplug(chip);
    ASSERT_TRUE(BoardShown(false));
    for (const char* slot10 : {"98300000", "98400000", "98500000"}) {
        EXPECT_EQ(Mirelkan({"step", "+0.1"}).first, 0);
        EXPECT_EQ(memory.LoadSlot(10), slot10);
    }
    EXPECT_THAT(Status(), HasSubstr("display: FM 87.8\n"));
    EXPECT_TRUE(NewWords(0, chip).empty());

    bus.Replug(chip);
    EXPECT_EQ(NewWords(1, chip), (Words{{1970, '1'}}));
    EXPECT_EQ(memory.LoadSlot(10), "98500000");
    EXPECT_EQ(WordsUntilTheEnd(), (Words{{1970, '0'}}));
}

// Nothing but the standard requests that read a chip's descriptors (its serial number): no
// set-up, no pins.
const auto OnlyReadFrom = Each(
    AllOf(Field(&WireEvent::kind, WireEvent::Kind::Control), Field(&WireEvent::requestType, 0x80)));

TEST_F(BoardProgram, WithTheBoardNamedAnotherChipComingAndGoingChangesNothing) {
    EmulatedFt245& board = bus.AddFt245("A50285BI");
    driven = &board;
    StartPanel(OnTheBus({"--device", "s:0x0403:0x6001:A50285BI"}));
    for (int cycle = 0; cycle < 2; ++cycle) {
        bus.Unplug(chip);
        bus.Replug(chip);
    }
    // Then the board itself: its word is the only one since the start.
    bus.Unplug(board);
    bus.Replug(board);
    EXPECT_EQ(NewWords(1, board), (Words{{1964, '1'}}));
    EXPECT_EQ(WordsUntilTheEnd(), (Words{{1964, '0'}}));
    EXPECT_THAT(chip.Events(), OnlyReadFrom);
}

// logind announces the resume on the system bus, here a bus of the test's own on which the test
// holds logind's name.
TEST_F(BoardProgram, ResumeFromSuspendSendsTheWordOnce) {
    PrivateSessionBus systemBus;
    LogindStandIn logind(systemBus.Address());
    ChildStart start = OnTheBus();
    start.variables["DBUS_SYSTEM_BUS_ADDRESS"] = systemBus.Address();
    StartPanel(start);
    // The word goes out before the window's part, which listens to logind, is loaded: once the
    // panel answers on the bus its window runs.
    ASSERT_THAT(Status(), HasSubstr("adapters: 1\n"));

    logind.PrepareForSleep(true);
    logind.PrepareForSleep(false);
    EXPECT_EQ(NewWords(1, chip), (Words{{1964, '1'}}));
    EXPECT_EQ(WordsUntilTheEnd(), (Words{{1964, '0'}}));
}

}  // namespace
}  // namespace mirelkan::testing
