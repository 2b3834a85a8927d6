// mirelkan.exe's commands, on the running panel and without one, and its own options.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "front/program_version.h"
#include "tests/stations/station_samples.h"
#include "tests/support/temporary_directory.h"
#include "tests/win32/panel_fixture.h"

namespace mirelkan::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Property;
using ::testing::StartsWith;

// Matches one latched word. The divider counts 50 kHz steps of a frequency kept 10.7 MHz above the
// displayed one: 87.5 MHz is stored as 98200000 Hz, and 98200000 / 50000 gives 1964. The sound bit
// is '1' with the sound on and '0' while muted.
auto Word(int divider, char soundBit) {
    return AllOf(Property(&LatchedWord::Divider, divider),
                 Property(&LatchedWord::SoundBit, soundBit));
}

TEST_F(PanelTest, CommandsDriveTheRunningPanelWhoseDisplayFollows) {
    PanelProgram panel;
    // A panel that ends unshown says how: a second instance ends with 0, one that found no
    // window of the first with 1.
    ASSERT_NE(panel.Window(), nullptr)
        << "ended with " << panel.WaitForExit().value_or(259) << ", saying: " << panel.Errors();

    const CommandRun tune = RunCommand({L"tune", L"87.5"});
    EXPECT_EQ(tune.exitStatus, 0u);
    EXPECT_EQ(tune.output + tune.errors, "");
    EXPECT_EQ(panel.Text(LabelId(2)), L"FM 87.5");
    EXPECT_THAT(Words().back(), Word(1964, '1'));
    // Slot 10 keeps the last tuned frequency in Hz, which a command run without a panel starts
    // from.
    EXPECT_EQ(Slot(10), "98200000");

    // The step counts from the frequency the panel stands at: 87.5 - 0.1 gives 87.4 MHz, kept as
    // 98100000.
    EXPECT_EQ(RunCommand({L"step", L"-0.1"}).exitStatus, 0u);
    EXPECT_EQ(panel.Text(LabelId(2)), L"FM 87.4");
    EXPECT_EQ(RunCommand({L"store", L"2"}).exitStatus, 0u);
    EXPECT_EQ(Slot(2), "98100000");
    EXPECT_EQ(panel.Text(LabelId(7)), L"P2");

    // Counted before muting, so that the checks below see only the words sent from here on: two
    // for the mute, one more for the unmute, and none for the status in between.
    const std::size_t sent = Words().size();
    EXPECT_EQ(RunCommand({L"mute"}).exitStatus, 0u);
    EXPECT_TRUE(panel.Checked(SpeedButtonId(2)));
    ASSERT_EQ(Words().size(), sent + 2);
    EXPECT_THAT(Words().back(), Word(1962, '0'));
    const CommandRun status = RunCommand({L"status"});
    EXPECT_EQ(status.exitStatus, 0u);
    EXPECT_EQ(status.output, "display: FM 87.4\nfrequency: 98100000\nsound: muted\nadapters: 1\n");
    EXPECT_EQ(RunCommand({L"unmute"}).exitStatus, 0u);
    EXPECT_FALSE(panel.Checked(SpeedButtonId(2)));
    ASSERT_EQ(Words().size(), sent + 3);

    // A failure comes back to the command line; no box opens on the screen.
    const CommandRun failed = RunCommand({L"preset", L"5"});
    // This test has stored only key 2, so key 5 has no number to convert. The command fails with 1
    // before a word goes out, and the count stays at sent + 3.
    EXPECT_EQ(failed.exitStatus, 1u);
    EXPECT_EQ(failed.errors, "'' is not a valid integer value.\n");
    EXPECT_FALSE(panel.BoxOpen());
    EXPECT_EQ(Words().size(), sent + 3);

    // Words that make no command never reach the panel.
    const CommandRun wrong = RunCommand({L"preset", L"9"});
    // Status 2 marks arguments that make no command, as against 1 for a command that was run and
    // failed.
    EXPECT_EQ(wrong.exitStatus, 2u);
    EXPECT_THAT(wrong.errors,
                StartsWith("mirelkan.exe: '9' is not a preset key: the keys are 1 to 8.\n"));
    EXPECT_EQ(Words().size(), sent + 3);
    EXPECT_TRUE(panel.Running());
}

TEST_F(PanelTest, CommandsWithoutAPanelRunOnTheTunerFromTheLastFrequency) {
    // Stands for an earlier tuning to 87.5 MHz. The step of +1 below leads from there to 88.5 MHz,
    // kept as 99200000, whose divider is 99200000 / 50000 = 1984.
    WriteSlot(10, "98200000");

    const CommandRun step = RunCommand({L"step", L"+1"});
    EXPECT_EQ(step.exitStatus, 0u);
    EXPECT_EQ(step.output + step.errors, "");
    EXPECT_THAT(Words(), ElementsAre(Word(1984, '1')));
    EXPECT_EQ(Slot(10), "99200000");

    // Storing copies the last frequency to the key's slot and sends nothing, so the one word from
    // the step remains the whole list.
    EXPECT_EQ(RunCommand({L"store", L"4"}).exitStatus, 0u);
    EXPECT_EQ(Slot(4), "99200000");
    EXPECT_EQ(Words().size(), 1u);

    EXPECT_EQ(RunCommand({L"mute"}).exitStatus, 0u);
    // Muting sends its word twice, as on the running panel, and keeps the divider: only the sound
    // bit changes.
    EXPECT_THAT(Words(), ElementsAre(Word(1984, '1'), Word(1984, '0'), Word(1984, '0')));

    const CommandRun status = RunCommand({L"status"});
    EXPECT_EQ(status.exitStatus, 0u);
    // Without a panel the status has no sound line; the running panel's answer has one between the
    // frequency and the adapters.
    EXPECT_EQ(status.output, "display: FM 88.5\nfrequency: 99200000\nadapters: 1\n");

    const CommandRun failed = RunCommand({L"preset", L"1"});
    EXPECT_EQ(failed.exitStatus, 1u);
    EXPECT_EQ(failed.errors, "'' is not a valid integer value.\n");
    EXPECT_EQ(Words().size(), 3u);
}

// The station words run where they are given, on the registry, and a running panel reads the
// store again: its lit key follows at once.
TEST_F(PanelTest, StationFilesGoThroughTheRegistryAndTheRunningPanelFollows) {
    // The panel starts at 89.6 MHz (100300000) while key 2 holds 107.95 MHz (118650000). No key
    // matches the frequency, so the label of the lit key starts empty.
    WriteSlot(10, "100300000");
    WriteSlot(2, "118650000");
    PanelProgram panel;
    ASSERT_NE(panel.Window(), nullptr) << panel.Errors();
    EXPECT_EQ(panel.Text(LabelId(7)), L"");

    const TemporaryDirectory files;
    const std::filesystem::path exported = files.Path() / "presets.csv";
    const CommandRun exporting = RunCommand({L"export", exported.wstring()});
    EXPECT_EQ(exporting.exitStatus, 0u) << exporting.errors;
    // Read in binary, since text mode would turn each "\r\n" into "\n" and hide the line ends
    // being checked. Only the filled key gets a row, in displayed MHz: 118.65 - 10.7 = 107.95.
    std::ostringstream text;
    text << std::ifstream(exported, std::ios::binary).rdbuf();
    EXPECT_EQ(text.str(), "key,MHz,name\r\n2,107.95,\r\n");

    const std::filesystem::path city = files.Path() / "city.krp";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the import opens it.
    std::ofstream(city, std::ios::binary) << KRadioSample;
    const CommandRun listed = RunCommand({L"import", L"--list", city.wstring()});
    EXPECT_THAT(listed.output, HasSubstr(" 11  106.8 MHz  Zehn\n"));
    // The chosen stations fill the keys from the first on, whatever their numbers in the file:
    // station 1 goes to key 1 and station 11, at 106.8 MHz, to key 2 as 117500000.
    const CommandRun imported = RunCommand({L"import", city.wstring(), L"1", L"11"});
    EXPECT_EQ(imported.exitStatus, 0u) << imported.errors;
    EXPECT_THAT(imported.output, HasSubstr("presets-before-import.radio' puts them back"));
    EXPECT_EQ(Slot(1), "100300000");
    EXPECT_EQ(Slot(2), "117500000");
    EXPECT_EQ(Slot(3), "");
    // Key 1 now holds the 100300000 the panel is tuned to, so P1 lights without any tuning. The
    // panel is another process and follows in its own time, hence the wait instead of a single
    // look.
    EXPECT_TRUE(WaitFor([&] { return panel.Text(LabelId(7)) == L"P1"; }));

    const CommandRun refused = RunCommand({L"import", files.Path().wstring()});
    EXPECT_EQ(refused.exitStatus, 1u);
    EXPECT_THAT(refused.errors, HasSubstr("' is a directory.\n"));
    EXPECT_EQ(Slot(1), "100300000");

    // The undo file puts back what was there.
    const std::size_t from = imported.output.rfind("; the presets before are in ") + 28;
    // The path begins right after the 28 characters of "; the presets before are in " and ends
    // before the next ": 'import". A change to the wording of that message has to be made here
    // too.
    const std::string undo =
        imported.output.substr(from, imported.output.find(": 'import", from) - from);
    // The output is UTF-8, so the path is built from a char8_t string, which is read as UTF-8
    // whatever the system's code page.
    EXPECT_EQ(RunCommand({L"import",
                          std::filesystem::path(std::u8string(undo.begin(), undo.end())).wstring()})
                  .exitStatus,
              0u);
    EXPECT_EQ(Slot(1), "");
    EXPECT_EQ(Slot(2), "118650000");
    EXPECT_TRUE(WaitFor([&] { return panel.Text(LabelId(7)) == L""; }));
}

// Typed at a console, nothing redirected, a command of the windowed program prints there: the
// running panel's answer and the program's own text alike.
TEST_F(PanelTest, CommandsPrintOnTheConsoleTheyWereStartedFrom) {
    // No frequency was stored by this test, so the status shows the 105.0 MHz the program starts
    // from, and no sound line as no panel is running.
    const ConsoleRun alone = RunCommandOnConsole({L"status"});
    EXPECT_EQ(alone.exitStatus, 0u);
    EXPECT_EQ(alone.shown, "display: FM 105.0\nfrequency: 115700000\nadapters: 1\n");

    const ConsoleRun wrong = RunCommandOnConsole({L"preset", L"9"});
    EXPECT_EQ(wrong.exitStatus, 2u);
    EXPECT_THAT(wrong.shown,
                StartsWith("mirelkan.exe: '9' is not a preset key: the keys are 1 to 8.\n"));

    PanelProgram panel;
    ASSERT_NE(panel.Window(), nullptr);
    // Mutes on the panel, so that "sound: muted" below can only have come from the panel's answer
    // and not from the command's own process.
    panel.Click(SpeedButtonId(2));
    const ConsoleRun answered = RunCommandOnConsole({L"status"});
    EXPECT_EQ(answered.exitStatus, 0u);
    EXPECT_EQ(answered.shown,
              "display: FM 105.0\nfrequency: 115700000\nsound: muted\nadapters: 1\n");
}

// One run of the program and what it must say. An empty start means that the stream must stay
// wholly empty, not that its text is free.
struct OptionCase {
    std::vector<std::wstring> arguments;
    DWORD exitStatus;
    std::string outputStart;
    std::string errorsStart;
};

// Found by GoogleTest through the argument's namespace, so it has to stay in the same one as
// OptionCase. It shows a failing case by its command line instead of its bytes.
void PrintTo(const OptionCase& run, std::ostream* out) {
    for (const std::wstring& argument : run.arguments) *out << Narrow(argument) << ' ';
}

// Adds the parameter to the existing fixture, which brings the driver and the slots; TestWithParam
// would bring a second Test base.
class ProgramOptions : public PanelTest, public ::testing::WithParamInterface<OptionCase> {};

// These end before a window or the adapter is reached: nothing is sent, nothing is kept.
TEST_P(ProgramOptions, EndAtOnceWithTheirStatusAndText) {
    const CommandRun run = RunCommand(GetParam().arguments);
    EXPECT_EQ(run.exitStatus, GetParam().exitStatus);
    EXPECT_THAT(run.output, StartsWith(GetParam().outputStart));
    EXPECT_THAT(run.errors, StartsWith(GetParam().errorsStart));
    // StartsWith("") matches any text, so an empty expectation needs this exact comparison as
    // well.
    if (GetParam().outputStart.empty()) {
        EXPECT_EQ(run.output, "");
    }
    if (GetParam().errorsStart.empty()) {
        EXPECT_EQ(run.errors, "");
    }
    EXPECT_THAT(driver.Calls(), IsEmpty());
    // Nullopt is a slot that was never written, which differs from one holding empty text.
    EXPECT_EQ(Slot(10), std::nullopt);
}

// '-0.07' begins with a dash like an option, yet is taken as the number of the step and refused as
// one: 0.07 / 0.05 is 1.4 steps.
INSTANTIATE_TEST_SUITE_P(
    Runs, ProgramOptions,
    ::testing::Values(
        OptionCase{{L"--help"}, 0, "Usage: mirelkan.exe [options] [command]\n", ""},
        OptionCase{{L"-v"},
                   0,
                   std::string("Mirelkan ") + ProgramVersion + "\n" + ProgramLicence + "\n",
                   ""},
        OptionCase{{L"--bogus"}, 2, "", "mirelkan.exe: Unknown option 'bogus'.\n\nUsage:"},
        OptionCase{{L"fly"}, 2, "", "mirelkan.exe: Unknown command 'fly'.\n"},
        OptionCase{{L"--version", L"extra"}, 2, "", "mirelkan.exe: Unexpected 'extra'.\n"},
        OptionCase{{L"tune"}, 2, "", "mirelkan.exe: 'tune' needs a number of MHz.\n"},
        OptionCase{{L"step", L"-0.07"},
                   2,
                   "",
                   "mirelkan.exe: '-0.07' MHz is not a multiple of 0.05 MHz.\n"},
        OptionCase{{L"--device", L"d:1/2"},
                   2,
                   "",
                   "mirelkan.exe: --device is not available on Windows.\n"}));

}  // namespace
}  // namespace mirelkan::testing
