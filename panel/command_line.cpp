/*
 * Turns the program's arguments into a CommandLine that holds either the settings to run with or
 * an ending: a text, its stream and an exit status. ReadCommandLine decides but prints nothing; an
 * ending is printed by Finish. Neither reading nor printing needs the application object, so both
 * can come before it is made.
 */
#include "panel/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "panel/program_title.h"
#include "panel/program_version.h"

namespace mirelkan {

namespace {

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
    // Only the first match is replaced, the one in the usage line; without a match the help stays
    // as the parser wrote it.
    const qsizetype at = text.indexOf(named);
    if (at >= 0) text.replace(at, named.size(), program);
    return text;
}

// Joins the program's name, the message, a blank line and the whole help into an ending bound for
// standard error.
CommandLine UsageError(const QString& message, const QCommandLineParser& parser,
                       const QString& program) {
    CommandLine commandLine;
    commandLine.ending = CommandLine::Ending{
        UsageErrorStatus, program + ": " + message + "\n\n" + HelpText(parser, program), true};
    return commandLine;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    // Started as /opt/bin/radio, the program calls itself radio in its help and errors; an empty
    // argument list falls back to the title in lower case.
    const QString program = arguments.isEmpty() ? QString::fromLatin1(ProgramTitle).toLower()
                                                : QFileInfo(arguments.first()).fileName();
    const Options options;
    QCommandLineParser parser;
    // "-fullscreen" is --fullscreen, and a Qt option such as "-platform" is named as unknown.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription("The front panel of the USB FM tuner board.");
    parser.addOptions({options.help, options.version, options.fullscreen, options.device});

    // parse() reports a mistake by its result, where process() would print and exit by itself. An
    // unknown option beside --help gives the error, not the help.
    if (!parser.parse(arguments)) return UsageError(parser.errorText(), parser, program);

    CommandLine commandLine;
    // Help wins over version, and both come before the checks below: --help with a stray word
    // still shows the help.
    if (parser.isSet(options.help)) {
        commandLine.ending = CommandLine::Ending{0, HelpText(parser, program), false};
        return commandLine;
    }
    if (parser.isSet(options.version)) {
        commandLine.ending = CommandLine::Ending{
            0, QStringLiteral("%1 %2\n").arg(ProgramTitle, ProgramVersion), false};
        return commandLine;
    }
    // The panel takes no commands: every word that is not an option is a mistake.
    if (!parser.positionalArguments().isEmpty())
        return UsageError(
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()),
            parser, program);
    // value() returns the last of several values, so a repeated option would silently drop the
    // earlier adapter.
    if (parser.values(options.device).size() > 1)
        return UsageError(QStringLiteral("--device is given more than once."), parser, program);

    commandLine.fullscreen = parser.isSet(options.fullscreen);
    if (parser.isSet(options.device)) {
        // A malformed description ends as a usage error like the others instead of leaving as an
        // exception.
        try {
            commandLine.device =
                ReadDeviceDescription(parser.value(options.device).toLocal8Bit().toStdString());
        } catch (const DeviceDescriptionError& error) {
            return UsageError(QString::fromLocal8Bit(error.what()) + '.', parser, program);
        }
    }
    return commandLine;
}

QStringList ArgumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Adds no line end of its own and leaves the exiting to the caller, who gets the status.
int Finish(const CommandLine::Ending& ending) {
    std::FILE* stream = ending.onStandardError ? stderr : stdout;
    std::fputs(ending.text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return ending.exitStatus;
}

}  // namespace mirelkan
