// The real mirelkan on the emulated USB bus and on a session bus of the test's own, driven by
// playerctl (a real MPRIS client) and by its own command line, with or without a panel running.
#include <signal.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/private_session_bus.h"
#include "tests/usb/chip_words.h"
#include "tests/usb/program_fixture.h"
#include "tests/usb/program_run.h"
#include "tests/usb/save_count.h"

namespace mirelkan::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// The program on a session bus of the test's own. Slot 10 holds 98 200 000 (FM 87.5); key 1
// holds FM 89.3 and key 3 FM 94.3.
class RemoteProgram : public ProgramTest {
protected:
    void SetUp() override {
        memory.SaveSlot(10, "98200000");
        memory.SaveSlot(1, "100000000");
        memory.SaveSlot(3, "105000000");
    }

    ChildStart OnTheBus(std::vector<std::string> arguments = {}) const {
        ChildStart start = Start();
        start.variables["DBUS_SESSION_BUS_ADDRESS"] = sessionBus.Address();
        start.arguments = std::move(arguments);
        return start;
    }
    Finished Mirelkan(const std::vector<std::string>& arguments) const {
        return RunToEnd(ProgramPath(), OnTheBus(arguments));
    }
    Finished Playerctl(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "--player=mirelkan");
        return RunToEnd(PlayerctlPath(), OnTheBus(arguments));
    }
    static std::string PlayerctlPath() { return "/usr/bin/playerctl"; }
    // A call to the panel by dbus-send, for what playerctl and the command line do not call.
    Finished Send(const std::string& path, const std::string& member,
                  std::vector<std::string> arguments = {}) const {
        arguments.insert(
            arguments.begin(),
            {"--session", "--print-reply", "--dest=org.mpris.MediaPlayer2.mirelkan", path, member});
        return RunToEnd("/usr/bin/dbus-send", OnTheBus(arguments));
    }

    std::vector<Word> Words() const { return WordsOn(chip); }
    // The words sent since the last look, once the chip's interface is released again.
    std::vector<Word> NewWords(std::size_t expected) {
        WaitFor([&] { return WordsLatched(chip, seen + expected); });
        const std::vector<Word> all = Words();
        std::vector<Word> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
        seen = all.size();
        return fresh;
    }

    PrivateSessionBus sessionBus;
    std::size_t seen = 0;
};

TEST_F(RemoteProgram, PanelIsDrivenByPlayerctlAndTheCommandLineAndStaysTheOnlyOne) {
    ChildProgram panel(ProgramPath(), OnTheBus());
    ASSERT_TRUE(panel.Started());
    ASSERT_EQ(NewWords(1), (std::vector<Word>{{1964, '1'}}));
    ASSERT_TRUE(panel.Running());

    EXPECT_EQ(Playerctl({"status"}).output, "Playing\n");
    EXPECT_EQ(Playerctl({"metadata", "xesam:title"}).output, "FM 87.5\n");
    EXPECT_THAT(Playerctl({"metadata", "mpris:trackid"}).output,
                HasSubstr("/org/mirelkan/Radio/Station"));
    // A client that follows the title, as a desktop's media widget does.
    TemporaryDirectory followed;
    ChildStart following = OnTheBus({"--player=mirelkan", "--follow", "metadata", "xesam:title"});
    following.standardOutput = followed.Path() / "titles";
    ChildProgram follower(PlayerctlPath(), following);

    const Finished pause = Playerctl({"play-pause"});
    EXPECT_EQ(pause.exitStatus, 0) << pause.errors;
    EXPECT_EQ(NewWords(2), (std::vector<Word>{{1964, '0'}, {1964, '0'}}));
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
    EXPECT_EQ(Playerctl({"status"}).output, "Paused\n");
    Playerctl({"play-pause"});
    EXPECT_EQ(NewWords(1), (std::vector<Word>{{1964, '1'}}));
    EXPECT_EQ(Playerctl({"status"}).output, "Playing\n");

    EXPECT_EQ(Playerctl({"next"}).exitStatus, 0);
    EXPECT_EQ(NewWords(1), (std::vector<Word>{{2000, '1'}}));
    EXPECT_EQ(memory.LoadSlot(10), "100000000");
    EXPECT_EQ(Playerctl({"metadata", "xesam:title"}).output, "FM 89.3\n");
    Playerctl({"next"});
    EXPECT_EQ(NewWords(1), (std::vector<Word>{{2100, '1'}}));
    EXPECT_EQ(memory.LoadSlot(10), "105000000");
    Playerctl({"previous"});
    EXPECT_EQ(NewWords(1), (std::vector<Word>{{2000, '1'}}));
    EXPECT_EQ(memory.LoadSlot(10), "100000000");
    EXPECT_TRUE(WaitFor([&] {
        return FileText(following.standardOutput).find("FM 94.3\nFM 89.3\n") != std::string::npos;
    })) << FileText(following.standardOutput);

    // The command line goes to the panel, whose display follows.
    EXPECT_EQ(Mirelkan({"tune", "87.5"}).exitStatus, 0);
    EXPECT_EQ(NewWords(1), (std::vector<Word>{{1964, '1'}}));
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
    EXPECT_EQ(Playerctl({"metadata", "xesam:title"}).output, "FM 87.5\n");
    EXPECT_EQ(Mirelkan({"step", "-0.1"}).exitStatus, 0);
    EXPECT_EQ(NewWords(1), (std::vector<Word>{{1962, '1'}}));
    EXPECT_EQ(Mirelkan({"store", "8"}).exitStatus, 0);
    EXPECT_EQ(memory.LoadSlot(0), "98100000");
    EXPECT_EQ(Mirelkan({"preset", "3"}).exitStatus, 0);
    EXPECT_EQ(NewWords(1), (std::vector<Word>{{2100, '1'}}));
    EXPECT_EQ(Mirelkan({"mute"}).exitStatus, 0);
    EXPECT_EQ(NewWords(2), (std::vector<Word>{{2100, '0'}, {2100, '0'}}));
    EXPECT_EQ(Playerctl({"status"}).output, "Paused\n");
    const Finished status = Mirelkan({"status"});
    EXPECT_EQ(status.exitStatus, 0);
    EXPECT_EQ(status.output, "display: FM 94.3\nfrequency: 105000000\nsound: muted\nadapters: 1\n");
    EXPECT_EQ(memory.LoadSlot(10), "105000000");

    const Finished failed = Mirelkan({"preset", "5"});
    EXPECT_EQ(failed.exitStatus, 1);
    EXPECT_EQ(failed.errors, "'' is not a valid integer value.\n");

    // A second panel raises the first and leaves the chip alone.
    const std::size_t eventsBefore = chip.Events().size();
    const Finished second = Mirelkan({});
    EXPECT_EQ(second.exitStatus, 0) << second.errors;
    EXPECT_EQ(chip.Events().size(), eventsBefore);
    EXPECT_TRUE(panel.Running());

    panel.Signal(SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return !panel.Running(); }));
    EXPECT_TRUE(WIFEXITED(*panel.Status()) && WEXITSTATUS(*panel.Status()) == 0);
    EXPECT_EQ(NewWords(1), (std::vector<Word>{{2100, '0'}}));
}

// A name given on the command line goes to the panel, which shows it to MPRIS clients as the
// title, the display's text becoming the artist, and tells them when it changes.
// A steering wheel bound to playerctl's seeking tunes: a second ahead is 0,1 MHz up, one back
// 0,1 MHz down.
TEST_F(RemoteProgram, PlayerctlPositionStepsTheFrequency) {
    ChildProgram panel(ProgramPath(), OnTheBus());
    ASSERT_TRUE(panel.Started());
    ASSERT_EQ(NewWords(1), (std::vector<Word>{{1964, '1'}}));

    const std::pair<const char*, Word> seeks[] = {
        {"1+", {1966, '1'}}, {"1+", {1968, '1'}}, {"1-", {1966, '1'}}};
    for (const auto& [offset, word] : seeks) {
        const Finished seek = Playerctl({"position", offset});
        EXPECT_EQ(seek.exitStatus, 0) << seek.errors;
        EXPECT_EQ(NewWords(1), std::vector<Word>{word}) << offset;
    }
    EXPECT_EQ(memory.LoadSlot(10), "98300000");
    EXPECT_EQ(Playerctl({"metadata", "xesam:title"}).output, "FM 87.6\n");
}

TEST_F(RemoteProgram, NameGoesToThePanelAndPlayerctlShowsIt) {
    ChildProgram panel(ProgramPath(), OnTheBus());
    ASSERT_TRUE(panel.Started());
    ASSERT_EQ(NewWords(1), (std::vector<Word>{{1964, '1'}}));
    TemporaryDirectory followed;
    ChildStart following = OnTheBus({"--player=mirelkan", "--follow", "metadata", "xesam:title"});
    following.standardOutput = followed.Path() / "titles";
    ChildProgram follower(PlayerctlPath(), following);

    const Finished named = Mirelkan({"name", "1", "Radio Paradise"});
    EXPECT_EQ(named.exitStatus, 0) << named.errors;
    EXPECT_EQ(memory.LoadName(1), "Radio Paradise");
    EXPECT_TRUE(NewWords(0).empty());
    EXPECT_EQ(Playerctl({"metadata", "xesam:title"}).output, "FM 87.5\n");
    EXPECT_EQ(Mirelkan({"preset", "1"}).exitStatus, 0);
    EXPECT_EQ(NewWords(1), (std::vector<Word>{{2000, '1'}}));
    EXPECT_EQ(Playerctl({"metadata", "xesam:title"}).output, "Radio Paradise\n");
    EXPECT_EQ(Playerctl({"metadata", "xesam:artist"}).output, "FM 89.3\n");
    EXPECT_EQ(Mirelkan({"status"}).output,
              "display: FM 89.3\nname: Radio Paradise\nfrequency: 100000000\nsound: on\n"
              "adapters: 1\n");

    EXPECT_EQ(Mirelkan({"name", "1", "\u0420\u0430\u0434\u0438\u043e \u6771\u4eac"}).exitStatus, 0);
    EXPECT_EQ(Playerctl({"metadata", "xesam:title"}).output,
              "\u0420\u0430\u0434\u0438\u043e \u6771\u4eac\n");
    EXPECT_EQ(Mirelkan({"name", "1", ""}).exitStatus, 0);
    EXPECT_FALSE(std::filesystem::exists(memory.KeyDirectory() / "Names" / "1"));
    EXPECT_EQ(Playerctl({"metadata", "xesam:title"}).output, "FM 89.3\n");
    EXPECT_EQ(Playerctl({"metadata", "xesam:artist"}).exitStatus, 1);
    EXPECT_TRUE(WaitFor([&] {
        return FileText(following.standardOutput)
                   .find(
                       "Radio Paradise\n\u0420\u0430\u0434\u0438\u043e "
                       "\u6771\u4eac\nFM 89.3\n") != std::string::npos;
    })) << FileText(following.standardOutput);

    const Finished refused =
        Send("/org/mirelkan/Radio", "org.mirelkan.Radio.NamePreset", {"int32:9", "string:x"});
    EXPECT_THAT(refused.errors, HasSubstr("org.freedesktop.DBus.Error.InvalidArgs"));
    const Finished wrong =
        Send("/org/mirelkan/Radio", "org.mirelkan.Radio.NamePreset", {"string:1", "string:x"});
    EXPECT_THAT(wrong.errors, HasSubstr("org.freedesktop.DBus.Error.InvalidArgs"));
    EXPECT_TRUE(NewWords(0).empty());
}

// A command word beside a running panel is served without the window's libraries: the dynamic
// loader, asked to name every library it loads (those loaded later by name as well), names no Qt
// Widgets or Gui, though it names the bus's library, and the panel itself has both loaded.
TEST_F(RemoteProgram, CommandWordsBesideThePanelLoadNeitherQtWidgetsNorQtGui) {
    ChildProgram panel(ProgramPath(), OnTheBus());
    ASSERT_TRUE(panel.Started());
    ASSERT_EQ(NewWords(1), (std::vector<Word>{{1964, '1'}}));
    // The word goes out before the window's libraries are loaded; answering, the window runs.
    ASSERT_EQ(Mirelkan({"status"}).exitStatus, 0);
    const std::string panelMaps = FileText("/proc/" + std::to_string(panel.Pid()) + "/maps");
    EXPECT_THAT(panelMaps, HasSubstr("libQt6Widgets.so"));
    EXPECT_THAT(panelMaps, HasSubstr("libQt6Gui.so"));

    const std::vector<std::string> commands[] = {
        {"preset", "3"}, {"status"}, {"mute"}, {"name", "3", "Jazz"}, {"night", "on"}};
    for (const std::vector<std::string>& words : commands) {
        SCOPED_TRACE(words[0]);
        ChildStart start = OnTheBus(words);
        start.variables["LD_DEBUG"] = "files";
        const Finished run = RunToEnd(ProgramPath(), start);
        EXPECT_EQ(run.exitStatus, 0) << run.errors;
        EXPECT_THAT(run.errors, HasSubstr("file=libdbus-1.so"));
        EXPECT_THAT(run.errors, ::testing::Not(HasSubstr("libQt6Widgets")));
        EXPECT_THAT(run.errors, ::testing::Not(HasSubstr("libQt6Gui")));
        if (words[0] == "status") {
            EXPECT_EQ(run.output,
                      "display: FM 94.3\nfrequency: 105000000\nsound: on\nadapters: 1\n");
        }
    }
    EXPECT_EQ(NewWords(3), (std::vector<Word>{{2100, '1'}, {2100, '0'}, {2100, '0'}}));
    EXPECT_EQ(memory.LoadName(3), "Jazz");
}

// A name is data from outside: bytes that are not UTF-8, which the bus cannot carry, reach the
// panel as U+FFFD, each, and the rest of the name with them.
TEST_F(RemoteProgram, NameThatIsNotUtf8ReachesThePanelWithReplacementCharacters) {
    ChildProgram panel(ProgramPath(), OnTheBus());
    ASSERT_TRUE(panel.Started());
    ASSERT_EQ(NewWords(1), (std::vector<Word>{{1964, '1'}}));
    const Finished named = Mirelkan({"name", "2", "Caf\xe9 \xff\xc3 Jazz \xe2\x82\xac"});
    EXPECT_EQ(named.exitStatus, 0) << named.errors;
    EXPECT_EQ(memory.LoadName(2), "Caf\uFFFD \uFFFD\uFFFD Jazz \u20ac");
    EXPECT_TRUE(panel.Running());
}

// 5000 Tune calls queued at once from one client: every one is answered, the panel ends on the
// last of them, and the board and slot 10 with it, having had far fewer words than calls.
TEST_F(RemoteProgram, FloodOfTunesIsAnsweredAndEndsOnTheLastCall) {
    ChildProgram panel(ProgramPath(), OnTheBus());
    ASSERT_TRUE(panel.Started());
    ASSERT_EQ(NewWords(1), (std::vector<Word>{{1964, '1'}}));

    const Finished flood = RunToEnd(FLOOD_CALLS_EXECUTABLE, OnTheBus({"tune", "5000"}));
    EXPECT_EQ(flood.output, "sent\nanswered 5000 failed 0\n") << flood.errors;
    const Finished status = Mirelkan({"status"});
    EXPECT_EQ(status.output, "display: FM 87.6\nfrequency: 98300000\nsound: on\nadapters: 1\n");
    ASSERT_TRUE(WaitFor([&] {
        return WordsLatched(chip, 2) && Words().back() == Word{1966, '1'};
    }));
    EXPECT_LT(Words().size(), 5000u);
    EXPECT_EQ(memory.LoadSlot(10), "98300000");
    EXPECT_TRUE(panel.Running());
}

// SIGTERM with a flood queued: the panel still closes as it does, the muted word last on the wire
// and slot 10 holding a whole frequency the flood asked for.
TEST_F(RemoteProgram, TerminatedDuringAFloodMutesAndLeavesSlot10Whole) {
    ChildProgram panel(ProgramPath(), OnTheBus());
    ASSERT_TRUE(panel.Started());
    ASSERT_EQ(NewWords(1), (std::vector<Word>{{1964, '1'}}));
    TemporaryDirectory output;
    ChildStart flooding = OnTheBus({"tune", "5000"});
    flooding.standardOutput = output.Path() / "flood";
    ChildProgram flood(FLOOD_CALLS_EXECUTABLE, flooding);
    ASSERT_TRUE(WaitFor([&] { return FileText(flooding.standardOutput).starts_with("sent"); }));

    panel.Signal(SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return !panel.Running(); })) << "the flood held the close back";
    EXPECT_TRUE(WIFEXITED(*panel.Status()) && WEXITSTATUS(*panel.Status()) == 0);
    ASSERT_TRUE(WaitFor([&] { return WordsLatched(chip, 2); }));
    EXPECT_EQ(Words().back().soundBit, '0');
    const std::string slot10 = memory.LoadSlot(10);
    const int remembered = std::stoi(slot10);
    EXPECT_EQ(std::to_string(remembered), slot10);
    EXPECT_EQ((remembered - 98'200'000) % 50'000, 0) << slot10;
    EXPECT_TRUE(remembered >= 98'200'000 && remembered < 98'200'000 + 400 * 50'000) << slot10;
    EXPECT_EQ(Words().back().divider * 50'000, remembered);
    EXPECT_TRUE(WaitFor([&] { return !flood.Running(); }));
}

// Floods of 2000 calls of each kind the flood client sends (see flood_calls.cpp): every call
// there saves, the word's last frequency or a text of its own.
class SavingFlood : public RemoteProgram, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        RemoteProgram::SetUp();
        std::filesystem::create_directories(memory.KeyDirectory() / "Names");
    }
    bool Kind(const char* kind) const { return GetParam() == kind || GetParam() == "mix"; }
    bool Tunes() const { return Kind("tune") || Kind("store"); }
};

// Every call is answered, and the panel and the store end as the flood's finale asked, having
// saved far fewer times than they were called.
TEST_P(SavingFlood, IsAnsweredEndsAsItsLastCallsAskedAndSavesLessOftenThanCalled) {
    ChildProgram panel(ProgramPath(), OnTheBus());
    ASSERT_TRUE(panel.Started());
    ASSERT_EQ(NewWords(1), (std::vector<Word>{{1964, '1'}}));
    SaveCount saves({memory.KeyDirectory(), memory.KeyDirectory() / "Names"});

    const Finished flood = RunToEnd(FLOOD_CALLS_EXECUTABLE, OnTheBus({GetParam(), "2000"}));
    EXPECT_EQ(flood.output, "sent\nanswered 2000 failed 0\n") << flood.errors;
    // Fewer than half as many saves as calls. A save for every call that saves would make at
    // least a thousand, even for the stores, one call in two; coalesced, a quiet machine makes
    // under twenty, and a busy one more, as the queue is served before the flood is all in.
    EXPECT_LT(saves.Saves(), 2000 / 2);
    const std::string status = Mirelkan({"status"}).output;
    if (Tunes()) {
        EXPECT_THAT(status, HasSubstr("frequency: 98300000\n"));
        EXPECT_EQ(memory.LoadSlot(10), "98300000");
        EXPECT_TRUE(WaitFor([&] {
            return WordsLatched(chip, 2) && Words().back() == Word{1966, '1'};
        }));
    }
    if (Kind("store")) {
        EXPECT_EQ(memory.LoadSlot(3), "98300000");
    }
    if (Kind("name")) {
        EXPECT_EQ(memory.LoadName(3), "Last Station");
    }
    if (Kind("store") && Kind("name")) {
        EXPECT_THAT(status, HasSubstr("name: Last Station\n"));
    }
    if (Kind("night")) {
        EXPECT_EQ(memory.LoadValue("Night"), "1");
        EXPECT_EQ(memory.LoadValue("NightAuto"), "19:00 07:00");
    }
    EXPECT_TRUE(panel.Running());
}

// SIGTERM a second into the flood: the panel closes as it always does, whatever is still
// queued: status 0, the muted word last on the wire, and every text in the store whole.
TEST_P(SavingFlood, TerminatedASecondInMutesAndLeavesTheStoreWhole) {
    ChildProgram panel(ProgramPath(), OnTheBus());
    ASSERT_TRUE(panel.Started());
    ASSERT_EQ(NewWords(1), (std::vector<Word>{{1964, '1'}}));
    TemporaryDirectory output;
    ChildStart flooding = OnTheBus({GetParam(), "2000"});
    flooding.standardOutput = output.Path() / "flood";
    ChildProgram flood(FLOOD_CALLS_EXECUTABLE, flooding);
    ASSERT_TRUE(WaitFor([&] { return FileText(flooding.standardOutput).starts_with("sent"); }));
    std::this_thread::sleep_for(1s);

    panel.Signal(SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return !panel.Running(); })) << "the flood held the close back";
    EXPECT_TRUE(WIFEXITED(*panel.Status()) && WEXITSTATUS(*panel.Status()) == 0);
    ASSERT_TRUE(WaitFor([&] { return WordsLatched(chip, 2); }));
    EXPECT_EQ(Words().back().soundBit, '0');
    EXPECT_EQ(std::to_string(Words().back().divider * 50'000), memory.LoadSlot(10));
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_THAT(memory.LoadSlot(slot), MatchesRegex("[0-9]*")) << slot;
        EXPECT_THAT(memory.LoadName(slot), MatchesRegex("(Station [0-9]+|Last Station)?")) << slot;
    }
    EXPECT_THAT(memory.LoadValue("Night"), MatchesRegex("[01]?"));
    EXPECT_THAT(memory.LoadValue("NightAuto"),
                MatchesRegex("([0-2][0-9]:[0-5][0-9] [0-2][0-9]:[0-5][0-9])?"));
    EXPECT_TRUE(WaitFor([&] { return !flood.Running(); }));
}

INSTANTIATE_TEST_SUITE_P(OfEachKind, SavingFlood,
                         ::testing::Values("tune", "name", "night", "store", "mix"),
                         [](const auto& info) { return info.param; });

// The night words go to the running panel, which wears the face at once and keeps it; the tuner
// hears nothing of them.
TEST_F(RemoteProgram, NightWordsGoToTheRunningPanel) {
    ChildProgram panel(ProgramPath(), OnTheBus());
    ASSERT_TRUE(panel.Started());
    ASSERT_EQ(NewWords(1), (std::vector<Word>{{1964, '1'}}));
    const auto worn = [&] {
        return Send("/org/mirelkan/Radio", "org.mirelkan.Radio.Night").output;
    };
    EXPECT_THAT(worn(), HasSubstr("boolean false"));

    const Finished on = Mirelkan({"night", "on"});
    EXPECT_EQ(on.exitStatus, 0) << on.errors;
    EXPECT_THAT(worn(), HasSubstr("boolean true"));
    EXPECT_EQ(memory.LoadValue("Night"), "1");

    // A window that holds every minute but the one before 00:00.
    EXPECT_EQ(Mirelkan({"night", "auto", "00:00", "23:59"}).exitStatus, 0);
    EXPECT_EQ(memory.LoadValue("NightAuto"), "00:00 23:59");
    const Finished wrong = Mirelkan({"night", "auto", "7", "19:00"});
    EXPECT_EQ(wrong.exitStatus, 2);
    EXPECT_THAT(wrong.errors, HasSubstr("'7' is not a time of day from 00:00 to 23:59"));

    EXPECT_EQ(Mirelkan({"night", "off"}).exitStatus, 0);
    EXPECT_THAT(worn(), HasSubstr("boolean false"));
    EXPECT_EQ(memory.LoadValue("Night"), "0");
    EXPECT_EQ(memory.LoadValue("NightAuto"), "");
    EXPECT_EQ(Words().size(), 1u);
    EXPECT_TRUE(panel.Running());
}

// With slot 10 a directory, the start-up box is open when the panel first answers on the bus.
// Quit then closes the panel as SIGTERM would: the box goes and the muted word is sent; the save
// that fails at that close goes back to Quit's caller, as any failure of a close it asked for,
// and the program ends with the failure status that SIGTERM would give it.
TEST_F(RemoteProgram, QuitWhileTheStartUpBoxIsOpenClosesThePanel) {
    std::filesystem::remove(memory.KeyDirectory() / "10");
    std::filesystem::create_directory(memory.KeyDirectory() / "10");
    ChildProgram panel(MIRELKAN_EXECUTABLE, OnTheBus());
    ASSERT_TRUE(panel.Started());
    ASSERT_TRUE(WaitFor([&] {
        return Send("/org/mirelkan/Radio", "org.mirelkan.Radio.Status").exitStatus == 0 ||
               !panel.Running();
    }));
    ASSERT_TRUE(panel.Running());
    EXPECT_TRUE(Words().empty());

    const Finished quit = Send("/org/mpris/MediaPlayer2", "org.mpris.MediaPlayer2.Quit");
    EXPECT_THAT(quit.errors,
                HasSubstr("org.mirelkan.Radio.Error.Failed: Failed to set data for '10'"));
    ASSERT_TRUE(WaitFor([&] { return !panel.Running(); })) << "Quit did not end the program";
    ASSERT_TRUE(WIFEXITED(*panel.Status()));
    EXPECT_EQ(WEXITSTATUS(*panel.Status()), 1);
    EXPECT_EQ(NewWords(1), (std::vector<Word>{{2314, '0'}}));
    EXPECT_TRUE(std::filesystem::is_directory(memory.KeyDirectory() / "10"));
}

// A call of 64 MiB, more than libdbus holds before it pauses reading: it is refused, and the
// panel goes on answering on the bus.
TEST_F(RemoteProgram, HugeCallIsRefusedAndThePanelKeepsAnswering) {
    ChildProgram panel(MIRELKAN_EXECUTABLE, OnTheBus());
    ASSERT_TRUE(panel.Started());
    ASSERT_EQ(NewWords(1), (std::vector<Word>{{1964, '1'}}));

    const Finished huge = RunToEnd(HUGE_CALL_EXECUTABLE, OnTheBus({"64"}));
    EXPECT_EQ(huge.exitStatus, 0) << huge.errors;
    EXPECT_EQ(huge.output, "org.freedesktop.DBus.Error.InvalidArgs\nreply\n");
    const Finished status = Mirelkan({"status"});
    EXPECT_EQ(status.exitStatus, 0) << status.errors;
    EXPECT_EQ(status.output, "display: FM 87.5\nfrequency: 98200000\nsound: on\nadapters: 1\n");
    EXPECT_EQ(Playerctl({"status"}).output, "Playing\n");
    EXPECT_TRUE(NewWords(0).empty());
}

struct CommandCase {
    std::vector<std::string> arguments;
    std::vector<Word> sent;
    std::string slot10After;
    std::string output = "";
};

TEST_F(RemoteProgram, CommandLineWithoutAPanelRunsOnTheTunerFromTheLastFrequency) {
    const CommandCase cases[] = {
        {{"tune", "87.6"}, {{1966, '1'}}, "98300000"},
        {{"step", "+1"}, {{1986, '1'}}, "99300000"},
        {{"step", "-0.05"}, {{1985, '1'}}, "99250000"},
        {{"preset", "3"}, {{2100, '1'}}, "105000000"},
        {{"store", "2"}, {}, "105000000"},
        {{"mute"}, {{2100, '0'}, {2100, '0'}}, "105000000"},
        {{"unmute"}, {{2100, '1'}}, "105000000"},
        {{"status"}, {}, "105000000", "display: FM 94.3\nfrequency: 105000000\nadapters: 1\n"},
        // Key 2 is the lowest key that holds the station since the store.
        {{"name", "2", "Radio Paradise"}, {}, "105000000"},
        {{"status"},
         {},
         "105000000",
         "display: FM 94.3\nname: Radio Paradise\nfrequency: 105000000\nadapters: 1\n"},
    };
    for (const CommandCase& command : cases) {
        const Finished run = Mirelkan(command.arguments);
        const std::string name = command.arguments[0];
        EXPECT_EQ(run.exitStatus, 0) << name << ": " << run.errors;
        EXPECT_EQ(NewWords(command.sent.size()), command.sent) << name;
        EXPECT_EQ(memory.LoadSlot(10), command.slot10After) << name;
        EXPECT_EQ(run.output, command.output) << name;
    }
    EXPECT_EQ(memory.LoadSlot(2), "105000000");

    const Finished failed = Mirelkan({"preset", "5"});
    EXPECT_EQ(failed.exitStatus, 1);
    EXPECT_EQ(failed.errors, "'' is not a valid integer value.\n");
    EXPECT_TRUE(NewWords(0).empty());
}

TEST_F(RemoteProgram, WithoutASessionBusTheCommandStillRunsOnTheTuner) {
    ChildStart start = Start();
    start.arguments = {"tune", "105"};
    const Finished run = RunToEnd(ProgramPath(), start);
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(NewWords(1), (std::vector<Word>{{2314, '1'}}));
    EXPECT_EQ(memory.LoadSlot(10), "115700000");
}

// Beside a running panel, export and import go through it: its keys and names follow at once, and
// what an import replaced is kept where an import of it undoes it.
TEST_F(RemoteProgram, StationFilesGoThroughTheRunningPanel) {
    memory.SaveName(1, "Eins, \"the first\"");
    ChildProgram panel(ProgramPath(), OnTheBus());
    ASSERT_TRUE(panel.Started());
    ASSERT_EQ(NewWords(1), (std::vector<Word>{{1964, '1'}}));
    const std::string before =
        "[Buttons]\n1=89300000\n3=94300000\n\n[Stations]\n"
        "89300000=Eins, \"the first\"\n";
    const Finished exported = Mirelkan({"export"});
    EXPECT_EQ(exported.exitStatus, 0) << exported.errors;
    EXPECT_EQ(exported.output, before);

    // FM 87.5, where the panel is tuned, is the list's first station.
    TemporaryDirectory files;
    const std::filesystem::path city = files.Path() / "city.csv";
    std::ofstream(city) << "104.3,Far\n87.5,\"Near, \"\"here\"\"\"\n95.05,Middle\n";
    const Finished listed = Mirelkan({"import", "--list", city.string()});
    EXPECT_EQ(listed.output,
              "  1  104.3 MHz  Far\n  2  87.5 MHz  Near, \"here\"\n"
              "  3  95.05 MHz  Middle\n");
    const Finished imported = Mirelkan({"import", city.string(), "2", "3"});
    EXPECT_EQ(imported.exitStatus, 0) << imported.errors;
    const std::filesystem::path undo = config.Path() / "mirelkan" / "presets-before-import.radio";
    EXPECT_THAT(imported.output, HasSubstr("Set keys 1 and 2 from " + city.string()));
    EXPECT_THAT(imported.output, HasSubstr("'import " + undo.string() + "' puts them back"));
    EXPECT_EQ(Playerctl({"metadata", "xesam:title"}).output, "Near, \"here\"\n");
    EXPECT_EQ(memory.LoadSlot(1), "98200000");
    EXPECT_EQ(memory.LoadSlot(2), "105750000");
    EXPECT_EQ(memory.LoadSlot(3), "");
    EXPECT_EQ(FileText(undo), before);
    EXPECT_TRUE(NewWords(0).empty());

    // A refused file changes nothing, through the panel too.
    std::ofstream(files.Path() / "bomb.xml")
        << "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY a \"aaaa\">]><a>&a;</a>";
    const Finished refused = Mirelkan({"import", (files.Path() / "bomb.xml").string()});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.errors, "'" + (files.Path() / "bomb.xml").string() +
                                  "', line 1: entities declared in the file are not read.\n");
    EXPECT_EQ(memory.LoadSlot(1), "98200000");

    const std::filesystem::path kept = files.Path() / "kept.radio";
    std::filesystem::copy_file(undo, kept);
    EXPECT_EQ(Mirelkan({"import", kept.string()}).exitStatus, 0);
    EXPECT_EQ(Mirelkan({"export"}).output, before);
    EXPECT_EQ(Playerctl({"metadata", "xesam:title"}).output, "FM 87.5\n");
}

// Without a panel the same words work on the store, as a name does.
TEST_F(RemoteProgram, StationFilesWithoutAPanelWorkOnTheStore) {
    TemporaryDirectory files;
    const std::filesystem::path csv = files.Path() / "presets.csv";
    const Finished exported = Mirelkan({"export", csv.string()});
    EXPECT_EQ(exported.exitStatus, 0) << exported.errors;
    EXPECT_EQ(exported.output, "2 presets written to " + csv.string() + "\n");
    EXPECT_EQ(FileText(csv), "key,MHz,name\r\n1,89.3,\r\n3,94.3,\r\n");
    memory.SaveSlot(3, "");
    const Finished imported = Mirelkan({"import", csv.string()});
    EXPECT_EQ(imported.exitStatus, 0) << imported.errors;
    EXPECT_EQ(memory.LoadSlot(3), "105000000");
    const Finished refused = Mirelkan({"import", files.Path().string()});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.errors, "'" + files.Path().string() + "' is a directory.\n");
}

}  // namespace
}  // namespace mirelkan::testing
