/*
 * Turns the argument list into a ProgramCommandLine: an ending with text and status, a radio
 * command, or neither, which means the panel. Options are read up to the first word that is not
 * one, and the rest goes whole to ParseRadioCommand. A bad option returns at once, while help and
 * version are only noted and acted on after the loop, so a mistake further along still counts.
 */
#include "win32/program_command_line.h"

#include <algorithm>

#include "radio/program_title.h"
#include "radio/program_version.h"

namespace mirelkan::win32 {

namespace {

std::string HelpText(const std::string& program) {
    return "Usage: " + program +
           " [options] [command]\n"
           "The front panel of the USB FM tuner board.\n"
           "\n"
           "Options:\n"
           "  -h, --help     Shows this help and ends.\n"
           "  -v, --version  Shows the program's version and ends.\n"
           "  --fullscreen   Fills the screen with the panel, without a frame: for a car PC\n"
           "                 that uses it as its radio screen.\n"
           "\n"
           "Arguments:\n"
           "  command        Without a command, opens the panel or brings the one running to\n"
           "                 the front. A command goes to the running panel, or without one\n"
           "                 straight to the tuner:\n" +
           RadioCommandList();
}

ProgramCommandLine Ending(int status, std::string text, bool onStandardError) {
    ProgramCommandLine commandLine;
    commandLine.ending = ProgramCommandLine::Ending{status, std::move(text), onStandardError};
    return commandLine;
}

ProgramCommandLine UsageError(const std::string& message, const std::string& program) {
    return Ending(UsageErrorStatus, program + ": " + message + "\n\n" + HelpText(program), true);
}

}  // namespace

ProgramCommandLine ReadProgramCommandLine(const std::vector<std::string>& arguments) {
    // The title serves only when there are no arguments at all. Otherwise C:\radio\panel.exe gives
    // panel.exe, and a path without a separator stays whole, since npos + 1 is 0.
    std::string program = std::string(ProgramTitle) + ".exe";
    if (!arguments.empty()) {
        // The file name of the program as it was started, as Windows paths separate them.
        program = arguments[0].substr(arguments[0].find_last_of("\\/:") + 1);
    }
    bool help = false;
    bool version = false;
    bool fullScreen = false;
    std::vector<std::string> words;
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        // Everything from a command's word on is the command's, even what looks like an option.
        if (argument == "--" || IsRadioCommandWord(argument) || !argument.starts_with('-') ||
            argument == "-") {
            // A "--" is itself left out, any other word is kept as the first: both "--fullscreen
            // tune 87.5" and "--fullscreen -- tune 87.5" leave "tune" and "87.5".
            words.assign(arguments.begin() + static_cast<std::ptrdiff_t>(at + (argument == "--")),
                         arguments.end());
            break;
        }
        // All leading dashes go, so -help and --help are the same. An argument of three dashes has
        // nothing else in it; min turns npos into its length, and the empty name ends as an
        // unknown option.
        const std::string name =
            argument.substr(std::min(argument.find_first_not_of('-'), argument.size()));
        const std::string option = name.substr(0, name.find('='));
        // No option takes a value: --help=1 has the name "help=1" but the option "help", and is
        // refused with "--help" in the message.
        if (option != name)
            return UsageError(
                "Unexpected value after '" + argument.substr(0, argument.find('=')) + "'.",
                program);
        if (option == "h" || option == "help") {
            help = true;
        } else if (option == "v" || option == "version") {
            version = true;
        } else if (option == "fullscreen") {
            fullScreen = true;
        } else if (option == "device") {
            // The driver library opens adapters by their index only: a description could not
            // be kept.
            return UsageError("--device is not available on Windows.", program);
        } else {
            return UsageError("Unknown option '" + option + "'.", program);
        }
    }
    // What follows them would go undone: a mistake rather than part of a success.
    if ((help || version) && !words.empty())
        return UsageError("Unexpected '" + words[0] + "'.", program);
    // Help wins when both are asked for.
    if (help) return Ending(0, HelpText(program), false);
    if (version)
        return Ending(
            0, std::string(ProgramTitle) + " " + ProgramVersion + "\n" + ProgramLicence + "\n",
            false);
    ProgramCommandLine commandLine;
    commandLine.fullScreen = fullScreen;
    // Without words the command stays unset; fullScreen is kept either way.
    if (!words.empty()) {
        try {
            commandLine.command = ParseRadioCommand(words);
        } catch (const RadioCommandError& error) {
            // A command's mistake ends like an option's, with the help text and the usage status.
            return UsageError(std::string(error.what()) + ".", program);
        }
    }
    return commandLine;
}

}  // namespace mirelkan::win32
