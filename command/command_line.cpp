#include "command/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "front/program_title.h"
#include "front/program_version.h"

namespace mirelkan {

namespace {

// The options: "--name", "-name" (a single dash reads a whole word, so that "-fullscreen" is
// --fullscreen and a Qt option such as "-platform" is named as unknown), "--name=value", and for
// --device its value as the next argument. Windows has no full screen yet, and its driver
// library opens adapters by their index only: a description could not be kept.
struct Option {
    std::array<const char*, 2> names;
    bool takesValue;
};
constexpr Option Help{{"h", "help"}, false};
constexpr Option Version{{"v", "version"}, false};
constexpr Option Fullscreen{{"fullscreen", nullptr}, false};
constexpr Option Device{{"device", nullptr}, true};
constexpr const Option* Options[] = {&Help, &Version, &Fullscreen, &Device};

bool Names(const Option& option, const std::string& name) {
    return std::any_of(option.names.begin(), option.names.end(),
                       [&name](const char* named) { return named != nullptr && name == named; });
}

const Option* OptionNamed(const std::string& name) {
    for (const Option* option : Options)
        if (Names(*option, name)) return option;
    return nullptr;
}

// The help: the options, each platform's own, and the command words.
#ifdef _WIN32
constexpr char OptionsHelp[] =
    "  -h, --help     Shows this help and ends.\n"
    "  -v, --version  Shows the program's version and ends.\n"
    "  --fullscreen   Fills the screen with the panel, without a frame: for a car PC\n"
    "                 that uses it as its radio screen.\n";

std::string ArgumentsHelp() {
    return "  command        Without a command, opens the panel or brings the one running to\n"
           "                 the front. A command goes to the running panel, or without one\n"
           "                 straight to the tuner:\n" +
           RadioCommandList();
}
#else
constexpr char OptionsHelp[] =
    "  -h, --help              Shows this help and ends.\n"
    "  -v, --version           Shows the program's version and ends.\n"
    "  --fullscreen            Fills the screen with the panel, without a frame: for\n"
    "                          a car PC that uses it as its radio screen.\n"
    "  --device <DESCRIPTION>  Drives only the FTDI adapter that libftdi's\n"
    "                          DESCRIPTION names: d:<bus>/<device>,\n"
    "                          i:<vendor>:<product>[:<index>] or\n"
    "                          s:<vendor>:<product>:<serial>, as in\n"
    "                          s:0x0403:0x6001:A50285BI. Without it, the first FTDI\n"
    "                          adapter is driven.\n";

std::string ArgumentsHelp() {
    std::string commands;
    for (std::size_t at = 0, end; (end = RadioCommandList().find('\n', at)) != std::string::npos;
         at = end + 1)
        commands += std::string(26, ' ') + RadioCommandList().substr(at, end + 1 - at);
    return "  command                 Without a command, opens the panel or raises the one\n"
           "                          running. A command goes to the running panel, or\n"
           "                          without one straight to the tuner:\n" +
           commands +
           "                          autostart on   start the panel with the session, with\n"
           "                          --fullscreen and --device as given here\n"
           "                          autostart off  no longer start it with the session\n"
           "\n";
}
#endif

std::string HelpText(const std::string& program) {
    return "Usage: " + program +
           " [options] [command]\n"
           "The front panel of the USB FM tuner board.\n"
           "\n"
           "Options:\n" +
           OptionsHelp + "\nArguments:\n" + ArgumentsHelp();
}

// The program's name as it was started, as the platform's paths separate the file name.
std::string ProgramName(const std::vector<std::string>& arguments) {
#ifdef _WIN32
    if (arguments.empty()) return std::string(ProgramTitle) + ".exe";
    return arguments[0].substr(arguments[0].find_last_of("\\/:") + 1);
#else
    if (!arguments.empty()) return arguments[0].substr(arguments[0].rfind('/') + 1);
    std::string program = ProgramTitle;
    std::transform(program.begin(), program.end(), program.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return program;
#endif
}

// One line of what is wrong, then where to look: on Linux one line more, as command-line programs
// say it, for the whole help would push the mistake off a small screen; on Windows, whose
// windowed program's output is read in one go, the help.
CommandLine UsageError(const std::string& message, const std::string& program) {
#ifdef _WIN32
    const std::string look = "\n" + HelpText(program);
#else
    const std::string look = "Try '" + program + " --help'.\n";
#endif
    CommandLine commandLine;
    commandLine.ending =
        CommandLine::Ending{UsageErrorStatus, program + ": " + message + "\n" + look, true};
    return commandLine;
}

CommandLine Ending(std::string text) {
    CommandLine commandLine;
    commandLine.ending = CommandLine::Ending{0, std::move(text), false};
    return commandLine;
}

// The options and the words read from the arguments.
struct Parsed {
    std::vector<const Option*> given;
    std::optional<std::string> device;
    std::size_t devices = 0;
    std::vector<std::string> words;
    // A value missing or unexpected; else the unknown options, all of them.
    std::optional<std::string> valueError;
    std::vector<std::string> unknown;

    bool Given(const Option& option) const {
        return std::find(given.begin(), given.end(), &option) != given.end();
    }
};

// Everything from the first command word on is the command's, even what looks like an option
// ("step -0.1"); so is everything after "--".
Parsed Parse(const std::vector<std::string>& arguments) {
    Parsed parsed;
    bool words = false;
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (words || argument.size() < 2 || argument[0] != '-' || IsRadioCommandWord(argument)) {
            if (IsRadioCommandWord(argument)) words = true;
            parsed.words.push_back(argument);
            continue;
        }
        if (argument == "--") {
            words = true;
            continue;
        }
#ifdef _WIN32
        const std::size_t dashes = std::min(argument.find_first_not_of('-'), argument.size());
#else
        const std::size_t dashes = argument.starts_with("--") ? 2 : 1;
#endif
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(dashes, equals - std::min(equals, dashes));
        const Option* option = OptionNamed(name);
        if (option == nullptr) {
            parsed.unknown.push_back(name);
            continue;
        }
        if (!option->takesValue && equals != std::string::npos) {
            parsed.valueError = "Unexpected value after '" + argument.substr(0, equals) + "'.";
            continue;
        }
        if (option->takesValue) {
            if (equals != std::string::npos) {
                parsed.device = argument.substr(equals + 1);
            } else if (at + 1 < arguments.size()) {
                parsed.device = arguments[++at];
            } else {
                parsed.valueError = "Missing value after '" + argument + "'.";
                continue;
            }
            ++parsed.devices;
        }
        parsed.given.push_back(option);
    }
    return parsed;
}

std::string ParseError(const Parsed& parsed) {
    if (parsed.valueError) return *parsed.valueError;
    if (parsed.unknown.size() == 1) return "Unknown option '" + parsed.unknown[0] + "'.";
    std::string names;
    for (const std::string& name : parsed.unknown) names += (names.empty() ? "" : ", ") + name;
    return "Unknown options: " + names + ".";
}

// The argument after --help or --version, if any: what follows them would go undone, so it is a
// mistake rather than part of a success.
std::optional<std::string> AfterHelpOrVersion(const std::vector<std::string>& arguments) {
    for (std::size_t at = 1; at + 1 < arguments.size(); ++at) {
        const std::string name = arguments[at].substr(
            std::min(arguments[at].find_first_not_of('-'), arguments[at].size()));
        if (Names(Help, name) || Names(Version, name)) return arguments[at + 1];
    }
    return std::nullopt;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
    const std::string program = ProgramName(arguments);
    const Parsed parsed = Parse(arguments);
    if (parsed.valueError || !parsed.unknown.empty())
        return UsageError(ParseError(parsed), program);
#ifdef _WIN32
    if (parsed.Given(Device)) return UsageError("--device is not available on Windows.", program);
#endif

    const auto readDevice = [&]() -> std::optional<DeviceDescription> {
        if (!parsed.device) return std::nullopt;
        return ReadDeviceDescription(*parsed.device);
    };
    if (parsed.Given(Help) || parsed.Given(Version)) {
        // A word or an unreadable description beside them is as much a mistake as one after.
        std::optional<std::string> unexpected = AfterHelpOrVersion(arguments);
        if (!unexpected && !parsed.words.empty()) unexpected = parsed.words.front();
        if (unexpected) return UsageError("Unexpected '" + *unexpected + "'.", program);
        try {
            readDevice();
        } catch (const DeviceDescriptionError& error) {
            return UsageError(std::string(error.what()) + '.', program);
        }
    }
    if (parsed.Given(Help)) return Ending(HelpText(program));
    if (parsed.Given(Version))
        return Ending(std::string(ProgramTitle) + " " + ProgramVersion + "\n" + ProgramLicence +
                      "\n");

    CommandLine commandLine;
    const std::vector<std::string>& words = parsed.words;
#ifndef _WIN32
    // Autostart entries are the freedesktop.org desktops'.
    if (!words.empty() && words[0] == "autostart") {
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off"))
            return UsageError("'autostart' takes 'on' or 'off'.", program);
        commandLine.autostart = words[1] == "on" ? Autostart::On : Autostart::Off;
    }
#endif
    if (!words.empty() && !commandLine.autostart) {
        try {
            commandLine.command = ParseRadioCommand(words);
        } catch (const RadioCommandError& error) {
            return UsageError(std::string(error.what()) + '.', program);
        }
    }
    if (parsed.devices > 1) return UsageError("--device is given more than once.", program);
    if (commandLine.autostart == Autostart::Off &&
        (parsed.Given(Fullscreen) || parsed.Given(Device)))
        return UsageError("'autostart off' takes no options.", program);

    commandLine.fullscreen = parsed.Given(Fullscreen);
    try {
        commandLine.device = readDevice();
    } catch (const DeviceDescriptionError& error) {
        return UsageError(std::string(error.what()) + '.', program);
    }
    return commandLine;
}

}  // namespace mirelkan
