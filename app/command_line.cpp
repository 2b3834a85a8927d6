#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <string>
#include <vector>

#include "radio/program_title.h"
#include "radio/program_version.h"

namespace mirelkan {

namespace {

constexpr QLatin1String AutostartWord("autostart");

struct Options {
    QCommandLineOption help{{"h", "help"}, "Shows this help and ends."};
    QCommandLineOption version{{"v", "version"}, "Shows the program's version and ends."};
    QCommandLineOption fullscreen{"fullscreen",
                                  "Fills the screen with the panel, without a frame: for a car PC "
                                  "that uses it as its radio screen."};
    QCommandLineOption device{
        "device",
        "Drives only the FTDI adapter that libftdi's DESCRIPTION names: d:<bus>/<device>, "
        "i:<vendor>:<product>[:<index>] or s:<vendor>:<product>:<serial>, as in "
        "s:0x0403:0x6001:A50285BI. Without it, the first FTDI adapter is driven.",
        "DESCRIPTION"};
};

// The parser names the program by the application object's first argument, or by a placeholder
// when there is none yet; the help names it as it was started.
QString HelpText(const QCommandLineParser& parser, const QString& program) {
    const QString named = QCoreApplication::instance() != nullptr
                              ? QCoreApplication::arguments().constFirst()
                              : QStringLiteral("<executable_name>");
    QString text = parser.helpText();
    const qsizetype at = text.indexOf(named);
    if (at >= 0) text.replace(at, named.size(), program);
    return text;
}

// The arguments with "--" put before a command's first word, so that what follows it is read as
// the command's, not as options: "step -0.1".
QStringList EndOptionsAtTheCommand(QStringList arguments) {
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        if (arguments[at] == "--") break;
        if (IsRadioCommandWord(arguments[at].toStdString())) {
            arguments.insert(at, QStringLiteral("--"));
            break;
        }
    }
    return arguments;
}

// The argument after --help or --version, if any: what follows them would go undone, so it is a
// mistake rather than part of a success.
std::optional<QString> AfterHelpOrVersion(const QStringList& arguments, const Options& options) {
    for (qsizetype at = 1; at + 1 < arguments.size(); ++at) {
        QString name = arguments[at];
        while (name.startsWith('-')) name.remove(0, 1);
        if (options.help.names().contains(name) || options.version.names().contains(name))
            return arguments[at + 1];
    }
    return std::nullopt;
}

// One line of what is wrong and where to look, as command-line programs say it: the whole help
// would push the mistake off a small screen.
CommandLine UsageError(const QString& message, const QString& program) {
    CommandLine commandLine;
    commandLine.ending = CommandLine::Ending{
        UsageErrorStatus, QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(program, message), true};
    return commandLine;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    const QString program = arguments.isEmpty() ? QString::fromLatin1(ProgramTitle).toLower()
                                                : QFileInfo(arguments.first()).fileName();
    const Options options;
    QCommandLineParser parser;
    // "-fullscreen" is --fullscreen, and a Qt option such as "-platform" is named as unknown.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription("The front panel of the USB FM tuner board.");
    parser.addOptions({options.help, options.version, options.fullscreen, options.device});
    parser.addPositionalArgument(
        "command",
        QString::fromStdString("Without a command, opens the panel or raises the one running. A "
                               "command goes to the running panel, or without one straight to "
                               "the tuner:\n" +
                               RadioCommandList() +
                               "\nautostart on   start the panel with the session, with "
                               "--fullscreen and --device as given here\n"
                               "autostart off  no longer start it with the session\n"),
        "[command]");

    if (!parser.parse(EndOptionsAtTheCommand(arguments)))
        return UsageError(parser.errorText(), program);

    const auto readDevice = [&]() -> std::optional<DeviceDescription> {
        if (!parser.isSet(options.device)) return std::nullopt;
        return ReadDeviceDescription(parser.value(options.device).toLocal8Bit().toStdString());
    };
    if (parser.isSet(options.help) || parser.isSet(options.version)) {
        // A word or an unreadable description beside them is as much a mistake as one after.
        std::optional<QString> unexpected = AfterHelpOrVersion(arguments, options);
        if (!unexpected && !parser.positionalArguments().isEmpty())
            unexpected = parser.positionalArguments().constFirst();
        if (unexpected)
            return UsageError(QStringLiteral("Unexpected '%1'.").arg(*unexpected), program);
        try {
            readDevice();
        } catch (const DeviceDescriptionError& error) {
            return UsageError(QString::fromLocal8Bit(error.what()) + '.', program);
        }
    }
    CommandLine commandLine;
    if (parser.isSet(options.help)) {
        commandLine.ending = CommandLine::Ending{0, HelpText(parser, program), false};
        return commandLine;
    }
    if (parser.isSet(options.version)) {
        commandLine.ending = CommandLine::Ending{
            0, QStringLiteral("%1 %2\n%3\n").arg(ProgramTitle, ProgramVersion, ProgramLicence),
            false};
        return commandLine;
    }
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty() && positional.first() == AutostartWord) {
        if (positional.size() != 2 || (positional[1] != "on" && positional[1] != "off"))
            return UsageError(QStringLiteral("'autostart' takes 'on' or 'off'."), program);
        commandLine.autostart = positional[1] == "on" ? Autostart::On : Autostart::Off;
    } else if (!positional.isEmpty()) {
        std::vector<std::string> words;
        for (const QString& word : positional) words.push_back(word.toLocal8Bit().toStdString());
        try {
            commandLine.command = ParseRadioCommand(words);
        } catch (const RadioCommandError& error) {
            return UsageError(QString::fromLocal8Bit(error.what()) + '.', program);
        }
    }
    if (parser.values(options.device).size() > 1)
        return UsageError(QStringLiteral("--device is given more than once."), program);
#ifdef _WIN32
    // The driver library opens adapters by their index only: a description could not be kept.
    if (parser.isSet(options.device))
        return UsageError(QStringLiteral("--device is not available on Windows."), program);
#endif

#ifdef _WIN32
    // Autostart entries are the freedesktop.org desktops'.
    if (commandLine.autostart)
        return UsageError(QStringLiteral("autostart is not available on Windows."), program);
#endif
    if (commandLine.autostart == Autostart::Off &&
        (parser.isSet(options.fullscreen) || parser.isSet(options.device)))
        return UsageError(QStringLiteral("'autostart off' takes no options."), program);

    commandLine.fullscreen = parser.isSet(options.fullscreen);
    try {
        commandLine.device = readDevice();
    } catch (const DeviceDescriptionError& error) {
        return UsageError(QString::fromLocal8Bit(error.what()) + '.', program);
    }
    return commandLine;
}

QStringList ArgumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int Finish(const CommandLine::Ending& ending) {
    std::FILE* stream = ending.onStandardError ? stderr : stdout;
    std::fputs(ending.text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return ending.exitStatus;
}

}  // namespace mirelkan
