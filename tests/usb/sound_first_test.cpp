// In a car the radio plays as soon as the PC is up: the start-up word reaches the chip before the
// window's part, and the libraries it brings, are loaded, and before the panel's first frame. The
// window then takes over the radio as the start left it.
#include <signal.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "tests/support/file_text.h"
#include "tests/support/private_session_bus.h"
#include "tests/usb/chip_words.h"
#include "tests/usb/program_fixture.h"
#include "tests/usb/program_path.h"
#include "tests/usb/program_run.h"

namespace mirelkan::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

class SoundFirst : public ProgramTest {
protected:
    void SetUp() override { memory.SaveSlot(10, "98200000"); }

    // The program, held where it maps the window's part until Release.
    ChildStart HeldAtThePart(ChildStart start) const {
        start.variables["LD_AUDIT"] = PART_MAPPING_AUDIT;
        start.variables["MIRELKAN_HOLD_UNTIL"] = (held.Path() / "go").string();
        start.standardOutput = held.Path() / "stdout";
        return start;
    }
    bool ReachesThePart(ChildProgram& program) const {
        return WaitFor([&] {
                   return FileText(held.Path() / "stdout")
                              .ends_with("mapping the window's part\n") ||
                          !program.Running();
               }) &&
               program.Running();
    }
    void Release() const { std::ofstream(held.Path() / "go"); }

    TemporaryDirectory held;
};

TEST_F(SoundFirst, TheStartUpWordIsWholeOnTheChipBeforeTheWindowsPartIsMapped) {
    ChildProgram program(ProgramPath(), HeldAtThePart(Start()));
    ASSERT_TRUE(ReachesThePart(program));
    EXPECT_EQ(WordsOn(chip), (std::vector<Word>{{1964, '1'}}));
    EXPECT_EQ(chip.Events().back(), ReleaseInterface());
    program.Signal(SIGKILL);
}

// Neither the station files' part nor libxml2 and the ICU it brings is read from the disk for
// the word, nor the part and libxml2 for the first frame: only a station file's use loads them.
TEST_F(SoundFirst, NoLibraryOfTheXmlReaderIsMappedBeforeTheWindowsPart) {
    ChildProgram program(ProgramPath(), HeldAtThePart(Start()));
    ASSERT_TRUE(ReachesThePart(program));
    EXPECT_EQ(FileText(held.Path() / "stdout"), "mapping the window's part\n");
    program.Signal(SIGKILL);
}

TEST_F(SoundFirst, NoPartOfTheStationFilesIsMappedByTheFirstFrame) {
    Release();
    ChildStart start = Start();
    start.variables["LD_AUDIT"] = PART_MAPPING_AUDIT;
    start.variables["MIRELKAN_HOLD_UNTIL"] = (held.Path() / "go").string();
    const Finished finished = RunToEnd(FIRST_PAINT_PROBE_EXECUTABLE, start);
    ASSERT_EQ(finished.exitStatus, 0) << finished.errors;
    // Qt brings ICU itself.
    EXPECT_THAT(finished.output, EndsWith("mapping the window's part\npainting\n"));
    EXPECT_THAT(finished.output, Not(HasSubstr("stations.so")));
    EXPECT_THAT(finished.output, Not(HasSubstr("libxml2")));
}

TEST_F(SoundFirst, TheStartUpWordIsOnTheChipBeforeTheFirstFrameIsPainted) {
    const Finished finished = RunToEnd(FIRST_PAINT_PROBE_EXECUTABLE, Start());
    ASSERT_EQ(finished.exitStatus, 0) << finished.errors;
    ASSERT_EQ(finished.output, "painting\n") << finished.errors;

    const std::vector<LatchedWord> words = DecodeLm7001(chip.PinStates());
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].Divider(), 1964);
    EXPECT_EQ(words[0].SoundBit(), '1');
    EXPECT_EQ(chip.Events().back(), ReleaseInterface());
}

// The window shows the radio the start left, before it is first shown.
TEST_F(SoundFirst, TheWindowIsShownWithTheReadoutsOfTheStart) {
    const Finished finished = RunToEnd(FIRST_WINDOW_PROBE_EXECUTABLE, Start());
    ASSERT_EQ(finished.exitStatus, 0) << finished.errors;
    EXPECT_EQ(finished.output,
              "window: Form1\nForm1: visible\nLabel1: 001101011110000010000011\nLabel2: FM 87.5\n"
              "Label3: 1\nLabel4: 98200000\n");
}

// The error the start raised is shown in its box before the window, which shows what the start
// did up to it.
TEST_F(SoundFirst, TheStartsErrorBoxComesBeforeTheWindow) {
    memory.SaveSlot(10, "abc");
    const Finished finished = RunToEnd(FIRST_WINDOW_PROBE_EXECUTABLE, Start());
    ASSERT_EQ(finished.exitStatus, 0) << finished.errors;
    EXPECT_EQ(finished.output,
              "window: QMessageBox\ntext: 'abc' is not a valid integer value.\nForm1: hidden\n"
              "Label1: Label1\nLabel2: Label2\nLabel3: 1\nLabel4: abc\n");
    EXPECT_TRUE(WordsOn(chip).empty());
}

// A shutdown while the window's part is still loading: the signal waits for the window, which
// closes at once, muting the tuner.
TEST_F(SoundFirst, TermWhileTheWindowsPartLoadsEndsWithTheMutedWord) {
    ChildProgram program(ProgramPath(), HeldAtThePart(Start()));
    ASSERT_TRUE(ReachesThePart(program));
    program.Signal(SIGTERM);
    Release();
    ASSERT_TRUE(WaitFor([&] { return !program.Running(); })) << "SIGTERM did not end the program";
    ASSERT_TRUE(WIFEXITED(*program.Status())) << "ended by signal " << WTERMSIG(*program.Status());
    EXPECT_EQ(WEXITSTATUS(*program.Status()), 0);
    EXPECT_EQ(WordsOn(chip), (std::vector<Word>{{1964, '1'}, {1964, '0'}}));
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
}

// The board comes while the window's part loads, after the start found none: the window follows
// it as soon as it runs, and the board gets its word once.
TEST_F(SoundFirst, ABoardPluggedInWhileTheWindowsPartLoadsGetsItsWord) {
    bus.Unplug(chip);
    ChildProgram program(ProgramPath(), HeldAtThePart(Start()));
    ASSERT_TRUE(ReachesThePart(program));
    bus.Replug(chip);
    Release();
    ASSERT_TRUE(WaitFor([&] { return WordsLatched(chip, 1); }));
    program.Signal(SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return !program.Running(); }));
    EXPECT_EQ(WordsOn(chip), (std::vector<Word>{{1964, '1'}, {1964, '0'}}));
}

// No display to be found once the word has gone out: the program says so as ever, and mutes
// the tuner before it ends, which would otherwise play on with nothing to stop it.
TEST_F(SoundFirst, WithoutADisplayTheTunerIsMutedBeforeTheEnd) {
    ChildStart start = Start();
    start.variables["QT_QPA_PLATFORM"] = "xcb";
    start.variables["DISPLAY"] = "";
    const Finished finished = RunToEnd(ProgramPath(), start);
    EXPECT_EQ(finished.exitStatus, 1);
    EXPECT_EQ(finished.errors,
              "mirelkan: cannot open the panel: there is no display (is DISPLAY or "
              "WAYLAND_DISPLAY set?)\n");
    EXPECT_EQ(WordsOn(chip), (std::vector<Word>{{1964, '1'}, {1964, '0'}}));
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
}

// The first panel holds the panel's name from before its word: a second one started while the
// first is still loading its window leaves the chip alone, and raises the first once its window
// runs; a call made meanwhile is answered then too.
TEST_F(SoundFirst, ASecondPanelWhileTheFirstLoadsItsWindowSendsNothing) {
    PrivateSessionBus sessionBus;
    ChildStart onTheBus = Start();
    onTheBus.variables["DBUS_SESSION_BUS_ADDRESS"] = sessionBus.Address();
    ChildProgram first(ProgramPath(), HeldAtThePart(onTheBus));
    ASSERT_TRUE(ReachesThePart(first));
    const std::size_t eventsBefore = chip.Events().size();

    TemporaryDirectory output;
    ChildStart second = onTheBus;
    second.standardError = output.Path() / "second-errors";
    ChildProgram secondPanel(ProgramPath(), second);
    ChildStart status = onTheBus;
    status.arguments = {"status"};
    status.standardOutput = output.Path() / "status";
    ChildProgram statusCall(ProgramPath(), status);
    // Both wait for the first panel's answer.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(secondPanel.Running());
    EXPECT_TRUE(statusCall.Running());
    EXPECT_EQ(chip.Events().size(), eventsBefore);

    Release();
    ASSERT_TRUE(WaitFor([&] { return !secondPanel.Running() && !statusCall.Running(); }));
    EXPECT_EQ(WEXITSTATUS(*secondPanel.Status()), 0) << FileText(output.Path() / "second-errors");
    EXPECT_EQ(WEXITSTATUS(*statusCall.Status()), 0);
    EXPECT_EQ(FileText(output.Path() / "status"),
              "display: FM 87.5\nfrequency: 98200000\nsound: on\nadapters: 1\n");
    EXPECT_EQ(chip.Events().size(), eventsBefore);
    EXPECT_TRUE(first.Running());
    first.Signal(SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return !first.Running(); }));
    EXPECT_EQ(WordsOn(chip), (std::vector<Word>{{1964, '1'}, {1964, '0'}}));
}

}  // namespace
}  // namespace mirelkan::testing
