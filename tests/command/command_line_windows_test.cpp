/*
 * Checks ReadCommandLine with a Windows program path, whose last part, "mirelkan.exe", is the name
 * expected in the errors and the usage line. The tests cover commands, the full-screen option and
 * mistakes. A mistake's text holds its message on the first line and the usage further on, so the
 * two are checked apart.
 */
#include "command/command_line.h"

#include <gtest/gtest.h>

namespace mirelkan::testing {
namespace {

// The path is one argument despite its space, and the name is what follows its last backslash.
CommandLine Read(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "C:\\Program Files\\Mirelkan\\mirelkan.exe");
    return ReadCommandLine(arguments);
}

// What follows a command's word is the command's, even what looks like an option.
TEST(ProgramCommandLine, CommandsAreReadWithTheirWords) {
    using Word = RadioCommand::Word;
    // A station name with a space arrives as one argument and must stay whole. The {} in its row
    // leaves the member between value and text at its default.
    const std::pair<std::vector<std::string>, RadioCommand> commands[] = {
        {{"tune", "87.5"}, {Word::Tune, 98'200'000}},
        {{"step", "-0.1"}, {Word::Step, -100'000}},
        {{"--", "step", "-1"}, {Word::Step, -1'000'000}},
        {{"preset", "8"}, {Word::Preset, 8}},
        {{"status"}, {Word::Status}},
        {{"name", "3", "Radio Paradise"}, {Word::Name, 3, {}, "Radio Paradise"}},
    };
    for (const auto& [arguments, command] : commands) {
        const CommandLine commandLine = Read(arguments);
        ASSERT_FALSE(commandLine.ending) << commandLine.ending->text;
        EXPECT_EQ(commandLine.command, command) << arguments[0];
    }
    const CommandLine none = Read({});
    EXPECT_FALSE(none.ending);
    EXPECT_FALSE(none.command);
    EXPECT_FALSE(none.fullscreen);
}

TEST(ProgramCommandLine, FullScreenOpensThePanelFillingTheScreen) {
    const CommandLine commandLine = Read({"--fullscreen"});
    ASSERT_FALSE(commandLine.ending) << commandLine.ending->text;
    EXPECT_FALSE(commandLine.command);
    EXPECT_TRUE(commandLine.fullscreen);
}

TEST(ProgramCommandLine, MistakesAreUsageErrorsNamingTheProgramAsStarted) {
    // Options are not completed from a beginning, so "--full" is unknown, and a lone "-" counts as
    // a command word. "1e3" is refused although a floating-point parser would read it as 1000.
    const std::pair<std::vector<std::string>, std::string> mistakes[] = {
        {{"--fullscreen=yes"}, "mirelkan.exe: Unexpected value after '--fullscreen'."},
        {{"--full"}, "mirelkan.exe: Unknown option 'full'."},
        {{"---"}, "mirelkan.exe: Unknown option ''."},
        {{"-"}, "mirelkan.exe: Unknown command '-'."},
        {{"--help=yes"}, "mirelkan.exe: Unexpected value after '--help'."},
        {{"mute", "--help"}, "mirelkan.exe: Unexpected '--help'."},
        {{"tune", "1e3"}, "mirelkan.exe: '1e3' is not a number of MHz."},
    };
    for (const auto& [arguments, message] : mistakes) {
        const CommandLine commandLine = Read(arguments);
        ASSERT_TRUE(commandLine.ending) << message;
        EXPECT_EQ(commandLine.ending->exitStatus, UsageErrorStatus);
        EXPECT_TRUE(commandLine.ending->onStandardError);
        // Cut at the first line break, since the usage follows the message.
        EXPECT_EQ(commandLine.ending->text.substr(0, commandLine.ending->text.find('\n')), message);
        EXPECT_NE(commandLine.ending->text.find("Usage: mirelkan.exe [options]"),
                  std::string::npos);
    }
}

// As on Linux: the command would go undone, so it is a mistake rather than part of a success.
TEST(ProgramCommandLine, HelpBesideACommandIsAUsageError) {
    const CommandLine help = Read({"-h", "tune", "87.5"});
    ASSERT_TRUE(help.ending);
    EXPECT_EQ(help.ending->exitStatus, 2);
    EXPECT_TRUE(help.ending->onStandardError);
    // With start position 0, rfind can match only at the very beginning, so this is a test for a
    // prefix.
    EXPECT_EQ(help.ending->text.rfind("mirelkan.exe: Unexpected 'tune'.\n", 0), 0u);
}

}  // namespace
}  // namespace mirelkan::testing
