/*
 * Feeds whole argument lists to ReadCommandLine and checks the result: either an ending, with its
 * text, exit status and stream, or the options, command and autostart choice to run with. Read
 * puts the program's path in front, so the cases hold only what a user types. UsageErrorText
 * checks what all usage errors share and hands back the text, which the tables of mistakes
 * compare. The tables trace each row by its joined arguments, so a failure names the command line
 * it came from.
 */
#include "command/command_line.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "front/program_version.h"

namespace mirelkan::testing {
namespace {

using Arguments = std::vector<std::string>;

// The list is a copy, so the path goes into it without changing the caller's row. The path's last
// part, "mirelkan", is the name the expected messages begin with.
CommandLine Read(Arguments arguments) {
    arguments.insert(arguments.begin(), "/usr/bin/mirelkan");
    return ReadCommandLine(arguments);
}

// Only for the failure trace: {"step", "-0.1"} becomes "step -0.1", and an empty list gives an
// empty string.
std::string Joined(const Arguments& arguments) {
    std::string joined;
    for (const std::string& argument : arguments) joined += (joined.empty() ? "" : " ") + argument;
    return joined;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The text a usage error ends the program with, on standard error and with the usage status;
// empty when the command line is taken.
std::string UsageErrorText(const Arguments& arguments) {
    const CommandLine commandLine = Read(arguments);
    // ADD_FAILURE with a return, because the ASSERT macros work only in functions returning void.
    // The return also keeps the empty ending from being read below.
    if (!commandLine.ending) {
        ADD_FAILURE() << "taken";
        return {};
    }
    // EXPECT rather than ASSERT, so that the text still reaches the caller and its own comparison.
    EXPECT_EQ(commandLine.ending->exitStatus, UsageErrorStatus);
    EXPECT_TRUE(commandLine.ending->onStandardError);
    return commandLine.ending->text;
}

TEST(CommandLine, NoArgumentsRunThePanelInAWindowOnTheFirstAdapter) {
    // Read still passes the program's path, so this is a list of one argument, not an empty one.
    const CommandLine commandLine = Read({});
    EXPECT_FALSE(commandLine.ending);
    EXPECT_FALSE(commandLine.fullscreen);
    EXPECT_FALSE(commandLine.device);
}

TEST(CommandLine, OptionsAreTakenInEitherOrderAndForm) {
    // The value comes as an argument of its own or after "=", and a single dash is read like two:
    // "-device" is the long option, not a run of one-letter ones.
    for (const Arguments& arguments :
         {Arguments{"--fullscreen", "--device", "s:0x0403:0x6001:A50285BI"},
          Arguments{"--device=s:0x0403:0x6001:A50285BI", "--fullscreen"},
          Arguments{"-fullscreen", "-device", "s:0x0403:0x6001:A50285BI"}}) {
        SCOPED_TRACE(Joined(arguments));
        const CommandLine commandLine = Read(arguments);
        ASSERT_FALSE(commandLine.ending) << commandLine.ending->text;
        EXPECT_TRUE(commandLine.fullscreen);
        ASSERT_TRUE(commandLine.device);
        EXPECT_EQ(commandLine.device->text, "s:0x0403:0x6001:A50285BI");
        // std::get throws if the description was read as another kind, which fails the test. The
        // "s:" form carries a serial number and no index, so the third member stays 0.
        EXPECT_EQ(std::get<UsbIds>(commandLine.device->names),
                  (UsbIds{0x0403, 0x6001, 0, "A50285BI"}));
    }
}

TEST(CommandLine, HelpAndVersionEndAtOnceOnStandardOutput) {
    for (const char* help : {"--help", "-h"}) {
        // An option before the help is no mistake; one after it is, as the table of mistakes below
        // shows with "-v" and "--fullscreen".
        const CommandLine commandLine = Read({"--fullscreen", help});
        ASSERT_TRUE(commandLine.ending);
        EXPECT_EQ(commandLine.ending->exitStatus, 0);
        EXPECT_FALSE(commandLine.ending->onStandardError);
        EXPECT_TRUE(commandLine.ending->text.starts_with("Usage: mirelkan [options]"));
        for (const char* option : {"--fullscreen", "--device <DESCRIPTION>", "--version"})
            EXPECT_TRUE(Contains(commandLine.ending->text, option)) << option;
        // Qt's own options are not taken, so the help does not offer them.
        EXPECT_FALSE(Contains(commandLine.ending->text, "--help-all"));
    }
    for (const char* version : {"--version", "-v"}) {
        const CommandLine commandLine = Read({version});
        ASSERT_TRUE(commandLine.ending);
        EXPECT_EQ(commandLine.ending->exitStatus, 0);
        EXPECT_FALSE(commandLine.ending->onStandardError);
        // The whole text is compared, so a third line would fail here.
        EXPECT_EQ(commandLine.ending->text,
                  std::string("Mirelkan ") + ProgramVersion + "\n" + ProgramLicence + "\n");
        // The comparison above would hold for whatever ProgramLicence says; this one pins the
        // licence itself.
        EXPECT_TRUE(Contains(commandLine.ending->text, "GPL-3.0-or-later"));
    }
}

// What follows a command's word is the command's, even what looks like an option.
TEST(CommandLine, CommandsAreReadWithTheirWords) {
    using Word = RadioCommand::Word;
    // Tuned frequencies are kept 10.7 MHz above the one typed: 87.5 MHz gives 87,500,000 +
    // 10,700,000 = 98,200,000. A step is a difference and gets no such offset: -0.1 MHz gives
    // -100,000. A "--" before the word is skipped and does not become part of the command.
    const std::pair<Arguments, RadioCommand> commands[] = {
        {{"tune", "87.5"}, {Word::Tune, 98'200'000}},
        {{"step", "-0.1"}, {Word::Step, -100'000}},
        {{"step", "+1"}, {Word::Step, 1'000'000}},
        {{"--", "step", "-1"}, {Word::Step, -1'000'000}},
        {{"--device", "d:1/2", "preset", "8"}, {Word::Preset, 8}},
        {{"status"}, {Word::Status}},
    };
    for (const auto& [arguments, command] : commands) {
        SCOPED_TRACE(Joined(arguments));
        const CommandLine commandLine = Read(arguments);
        ASSERT_FALSE(commandLine.ending) << commandLine.ending->text;
        // An empty optional never equals a command, so this fails too when no command was read.
        EXPECT_EQ(commandLine.command, command);
    }
    EXPECT_FALSE(Read({}).command);
    // An option before the command's word is still the program's, and is kept beside the command.
    EXPECT_EQ(Read({"--device", "d:1/2", "mute"}).device->text, "d:1/2");

    const CommandLine help = Read({"--help"});
    for (const char* word :
         {"tune MHZ", "step MHZ", "preset N", "store N", "mute", "unmute", "status"})
        EXPECT_TRUE(Contains(help.ending->text, word)) << word;
}

TEST(CommandLine, ProjectVersionIsAVersionNumber) {
    // regex_match must cover the whole string: "1.2" fails for its missing part, and "1.2.3-rc"
    // for its tail.
    EXPECT_TRUE(std::regex_match(ProgramVersion, std::regex("[0-9]+\\.[0-9]+\\.[0-9]+")))
        << ProgramVersion;
}

// A mistake is one line that says what is wrong and one that says where to look, not the help.
TEST(CommandLine, MistakesAreUsageErrorsOnStandardErrorWithStatus2) {
    // One mistake is named even where there are more: of "bogus words here --version" only 'bogus'
    // is told. The numbers sit just outside the rules: 9 is one past the last key, and -0.07 MHz
    // is 70,000 Hz, no multiple of 50,000.
    const std::pair<Arguments, std::string> mistakes[] = {
        {{"--fulscreen"}, "mirelkan: Unknown option 'fulscreen'."},
        {{"-platform", "offscreen"}, "mirelkan: Unknown option 'platform'."},
        {{"--device"}, "mirelkan: Missing value after '--device'."},
        {{"--fullscreen=yes"}, "mirelkan: Unexpected value after '--fullscreen'."},
        {{"fly"}, "mirelkan: Unknown command 'fly'."},
        {{"tune"}, "mirelkan: 'tune' needs a number of MHz."},
        {{"preset", "9"}, "mirelkan: '9' is not a preset key: the keys are 1 to 8."},
        {{"step", "-0.07"}, "mirelkan: '-0.07' MHz is not a multiple of 0.05 MHz."},
        {{"mute", "--fullscreen"}, "mirelkan: Unexpected '--fullscreen'."},
        // What follows --help or --version would go undone.
        {{"--version", "extra"}, "mirelkan: Unexpected 'extra'."},
        {{"--help", "tune", "87.5"}, "mirelkan: Unexpected 'tune'."},
        {{"-v", "--fullscreen"}, "mirelkan: Unexpected '--fullscreen'."},
        // And so would what stands before them.
        {{"extra", "--version"}, "mirelkan: Unexpected 'extra'."},
        {{"bogus", "words", "here", "--version"}, "mirelkan: Unexpected 'bogus'."},
        {{"extra", "--help"}, "mirelkan: Unexpected 'extra'."},
        {{"--device", "x", "--version"},
         "mirelkan: 'x' is not a device description libftdi can read: d:<bus>/<device>, "
         "i:<vendor>:<product>[:<index>] or s:<vendor>:<product>:<serial>, as in "
         "s:0x0403:0x6001:A50285BI."},
        {{"--device", "d:1/2", "--device", "d:1/3"}, "mirelkan: --device is given more than once."},
        {{"--device", "0403:6001"},
         "mirelkan: '0403:6001' is not a device description libftdi can read: d:<bus>/<device>, "
         "i:<vendor>:<product>[:<index>] or s:<vendor>:<product>:<serial>, as in "
         "s:0x0403:0x6001:A50285BI."},
    };
    for (const auto& [arguments, message] : mistakes) {
        SCOPED_TRACE(Joined(arguments));
        // Compared to the last character, so help text added after the hint would fail.
        EXPECT_EQ(UsageErrorText(arguments), message + "\nTry 'mirelkan --help'.\n");
    }
}

// The panel's own options go into the autostart entry with "on"; "off" takes none.
TEST(CommandLine, AutostartIsSwitchedOnWithThePanelsOptionsAndOffAlone) {
    struct Case {
        Arguments arguments;
        Autostart autostart;
        bool fullscreen;
        std::optional<std::string> device;
    };
    // The panel's options count on both sides of "autostart on", as the second and third rows
    // show. That differs from a radio command, where "mute --fullscreen" is a mistake.
    const Case cases[] = {
        {{"autostart", "on"}, Autostart::On, false, std::nullopt},
        {{"autostart", "on", "--fullscreen", "--device", "d:1/2"}, Autostart::On, true, "d:1/2"},
        {{"--fullscreen", "autostart", "on"}, Autostart::On, true, std::nullopt},
        {{"autostart", "off"}, Autostart::Off, false, std::nullopt},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(Joined(run.arguments));
        const CommandLine commandLine = Read(run.arguments);
        ASSERT_FALSE(commandLine.ending) << commandLine.ending->text;
        EXPECT_EQ(commandLine.autostart, run.autostart);
        // Autostart is a result of its own, not a radio command, so the command must stay empty.
        EXPECT_FALSE(commandLine.command);
        EXPECT_EQ(commandLine.fullscreen, run.fullscreen);
        // The description is turned into its text to be comparable with the row. Two empty
        // optionals are equal, so a row without a device passes only if none was read.
        EXPECT_EQ(commandLine.device ? std::optional(commandLine.device->text) : std::nullopt,
                  run.device);
    }
    EXPECT_TRUE(Contains(Read({"--help"}).ending->text, "autostart on"));

    // A missing word, a wrong one and one too many all get the same message; "off" with an option
    // has its own.
    const std::pair<Arguments, std::string> mistakes[] = {
        {{"autostart"}, "mirelkan: 'autostart' takes 'on' or 'off'."},
        {{"autostart", "yes"}, "mirelkan: 'autostart' takes 'on' or 'off'."},
        {{"autostart", "on", "off"}, "mirelkan: 'autostart' takes 'on' or 'off'."},
        {{"autostart", "on", "tune", "87.5"}, "mirelkan: 'autostart' takes 'on' or 'off'."},
        {{"autostart", "off", "--fullscreen"}, "mirelkan: 'autostart off' takes no options."},
        {{"autostart", "on", "--device", "0403:6001"},
         "mirelkan: '0403:6001' is not a device description libftdi can read: d:<bus>/<device>, "
         "i:<vendor>:<product>[:<index>] or s:<vendor>:<product>:<serial>, as in "
         "s:0x0403:0x6001:A50285BI."},
    };
    for (const auto& [arguments, message] : mistakes) {
        SCOPED_TRACE(Joined(arguments));
        const std::string text = UsageErrorText(arguments);
        // Only the first line is compared; the hint after it is checked in the test of mistakes
        // above. A command line wrongly taken gives an empty text, which fails here as well.
        EXPECT_EQ(text.substr(0, text.find('\n')), message);
    }
}

}  // namespace
}  // namespace mirelkan::testing
