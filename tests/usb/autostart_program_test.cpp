// "mirelkan autostart on" writes an entry that the desktop's own validator accepts and whose Exec
// line, started as a desktop starts it, brings up the panel on the board it names; "off" removes
// the entry.
#include <signal.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/desktop_entry_reader.h"
#include "tests/support/file_text.h"
#include "tests/usb/program_fixture.h"
#include "tests/usb/program_run.h"

namespace mirelkan::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Property;

TEST(AutostartProgram, EntryValidatesAndStartsThePanelOnTheNamedBoard) {
    EmulatedUsbBus bus;
    // A second chip on the same bus: if the panel drove this one and not the named board, the
    // checks on its events below would fail.
    EmulatedFt245& gpsCable = bus.AddFt245("FTGPS001");
    // Blanks, quotes and a dollar: each needs the entry's quoting to reach the program whole.
    EmulatedFt245& board = bus.AddFt245("A5 \"0$2");
    TemporaryDirectory config;
    TemporaryDirectory runtime;
    FileStationMemory(config.Path() / "mirelkan").SaveSlot(10, "98200000");
    // Each run of the program below gets these same variables, so "on", the panel and "off" all
    // work on one configuration folder.
    const std::map<std::string, std::string> session = ProgramVariables(config, runtime);
    const std::filesystem::path entryPath = config.Path() / "autostart" / "mirelkan.desktop";

    const Finished on = RunToEnd(
        ProgramPath(),
        {session, {"autostart", "on", "--fullscreen", "--device", "s:0x0403:0x6001:A5 \"0$2"}});
    ASSERT_EQ(on.exitStatus, 0) << on.errors;
    EXPECT_EQ(on.output, entryPath.string() + "\n");
    // Writing the entry is to leave both chips alone: not even a control request may have reached
    // them.
    EXPECT_THAT(gpsCable.Events(), ::testing::IsEmpty());
    EXPECT_THAT(board.Events(), ::testing::IsEmpty());

    // The validator can print warnings and still exit with 0, so its output has to be empty as
    // well.
    const Finished validated = RunToEnd("/usr/bin/desktop-file-validate", {{}, {entryPath}});
    EXPECT_EQ(validated.exitStatus, 0) << validated.errors;
    EXPECT_EQ(validated.output, "");

    const std::string entry = FileText(entryPath);
    const std::vector<std::string> exec =
        DesktopExecArguments(DesktopEntryValue(entry, "Exec").value_or(""));
    // Must come before front() and begin() + 1, which are undefined on an empty vector.
    ASSERT_FALSE(exec.empty()) << entry;
    // The entry is to hold the resolved path, so links in the expected one are resolved before the
    // two are compared.
    EXPECT_EQ(exec.front(), std::filesystem::canonical(ProgramPath()).string());
    {
        // Declared before the panel and so destroyed after it: the folder outlasts the child that
        // writes its errors there.
        TemporaryDirectory output;
        ChildProgram panel(exec.front(),
                           {session, {exec.begin() + 1, exec.end()}, {}, output.Path() / "stderr"});
        // Also stops waiting when the panel has ended, so that a failed start is reported at once
        // by the next assertion, with what the panel wrote to its standard error.
        ASSERT_TRUE(WaitFor([&] { return WordsLatched(board, 1) || !panel.Running(); }));
        ASSERT_TRUE(panel.Running()) << FileText(output.Path() / "stderr");
        panel.Signal(SIGTERM);
        ASSERT_TRUE(WaitFor([&] { return !panel.Running(); }));
        // Status() has a value only once the program has ended, so the assertion above guards both
        // dereferences.
        EXPECT_TRUE(WIFEXITED(*panel.Status()) && WEXITSTATUS(*panel.Status()) == 0);
    }
    // Two words in this order: the one sent at the start with the sound on, then the muted one
    // sent on SIGTERM.
    EXPECT_THAT(
        DecodeLm7001(board.PinStates()),
        ElementsAre(Property(&LatchedWord::SoundBit, '1'), Property(&LatchedWord::SoundBit, '0')));
    // Control requests may occur, since a chip's serial number is read with them; a claimed
    // interface or a bulk write would mean that the cable had been driven.
    for (const WireEvent& event : gpsCable.Events())
        EXPECT_EQ(event.kind, WireEvent::Kind::Control) << event;

    const Finished off = RunToEnd(ProgramPath(), {session, {"autostart", "off"}});
    EXPECT_EQ(off.exitStatus, 0) << off.errors;
    EXPECT_FALSE(std::filesystem::exists(entryPath));
    // With the entry already gone, a second "off" must still succeed.
    EXPECT_EQ(RunToEnd(ProgramPath(), {session, {"autostart", "off"}}).exitStatus, 0);
}

// A relative XDG_CONFIG_HOME is no folder to use, as the base directory rules say.
TEST(AutostartProgram, WithoutAnAbsoluteConfigHomeTheEntryGoesUnderHome) {
    TemporaryDirectory home;
    TemporaryDirectory runtime;
    for (const char* configHome : {"", "relative/config"}) {
        SCOPED_TRACE(configHome);
        const Finished on = RunToEnd(ProgramPath(), {{{"HOME", home.Path().string()},
                                                      {"XDG_CONFIG_HOME", configHome},
                                                      {"XDG_RUNTIME_DIR", runtime.Path().string()}},
                                                     {"autostart", "on"}});
        EXPECT_EQ(on.exitStatus, 0) << on.errors;
        const std::filesystem::path entryPath = home.Path() / ".config/autostart/mirelkan.desktop";
        EXPECT_TRUE(std::filesystem::is_regular_file(entryPath));
        // Removed after each round, so that the second one cannot pass on the file the first one
        // left.
        std::filesystem::remove(entryPath);
    }
}

}  // namespace
}  // namespace mirelkan::testing
