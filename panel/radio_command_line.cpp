/*
 * Carries out a command given as program arguments and turns the outcome into an exit status.
 * RunCommandLine parses the words and creates the application object, then RunRadioCommand tries
 * the running panel over D-Bus through SendToPanel. Only when that finds no panel does RunHere
 * work on an FtdiPinPort and the station memory itself. Failures of a command print through Failed
 * and end with status 1.
 */
#include "panel/radio_command_line.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "memory/station_memory.h"
#include "panel/bus_names.h"
#include "panel/error_dialog.h"
#include "panel/panel_call.h"
#include "tuner/command_without_panel.h"
#include "tuner/ftdi_pin_port.h"
#include "tuner/radio_status.h"

namespace mirelkan {

namespace {

using Word = RadioCommand::Word;

// The panel's answer to the command.
QDBusMessage AskPanel(const RadioCommand& command) {
    const auto call = [](const char* member, const QList<QVariant>& arguments = {}) {
        return CallPanel(RadioPath, RadioInterface, member, arguments);
    };
    switch (command.word) {
        case Word::Tune:
            return call("Tune", {command.value});
        case Word::Step:
            return call("Step", {command.value});
        case Word::Preset:
            return call("RecallPreset", {command.value});
        case Word::Store:
            return call("StorePreset", {command.value});
        case Word::Mute:
            return call("SetMuted", {true});
        case Word::Unmute:
            return call("SetMuted", {false});
        case Word::Status:
            break;
    }
    // Status leaves the switch by its break and is asked for here, so the function returns a reply
    // on every path.
    return call("Status");
}

int Failed(const QString& text) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    return 1;
}

// The exit status when a panel took the command; nothing when no panel runs.
std::optional<int> SendToPanel(const RadioCommand& command) {
    const QDBusMessage reply = AskPanel(command);
    // Tested before the general error below: nothing returned here is what lets RunRadioCommand go
    // on to the tuner. A panel that answers with an error ends the command with status 1, and it
    // is not tried again here.
    if (NoPanelAnswered(reply)) return std::nullopt;
    if (reply.type() == QDBusMessage::ErrorMessage) return Failed(reply.errorMessage());
    if (command.word == Word::Status) {
        const QList<QVariant> answer = reply.arguments();
        // "sibu" is a string, a 32-bit integer, a boolean and an unsigned 32-bit integer. The
        // check must come before the indexing below, since a reply with fewer values would be read
        // past its end.
        if (reply.signature() != "sibu")
            return Failed(QStringLiteral("The running panel answered the status with (%1).")
                              .arg(reply.signature()));
        const RadioStatus status{answer[0].toString().toStdString(), answer[1].toInt(),
                                 answer[2].toBool(), answer[3].toUInt()};
        std::fputs(StatusText(status).c_str(), stdout);
    }
    return 0;
}

int RunHere(const RadioCommand& command) {
    try {
        // Port and memory are built inside the try, so that an exception from constructing them
        // also becomes a message and status 1.
        FtdiPinPort port;
        const StationMemory memory = StationMemory::ForCurrentUser();
        std::fputs(RunWithoutPanel(command, port, memory).c_str(), stdout);
        return 0;
    } catch (const std::exception& error) {
        return Failed(ErrorDialogText(error.what()));
    } catch (...) {
        return Failed(QString());
    }
}

}  // namespace

int RunRadioCommand(const RadioCommand& command) {
    if (const std::optional<int> status = SendToPanel(command)) return *status;
    return RunHere(command);
}

int RunCommandLine(int argc, char** argv) {
    const std::string usage =
        "Usage: mirelkan [command]\n"
        "Opens the front panel, or raises the one already running.\n"
        "A command goes to the running panel, or without one straight to "
        "the tuner:\n" +
        RadioCommandList();
    // Copied before QCoreApplication sees argv, because Qt may take out arguments it recognises.
    const std::vector<std::string> words(argv + 1, argv + argc);
    // Help is shown only when "--help" is the sole word; with others beside it, the words go to
    // the parser.
    if (words == std::vector<std::string>{"--help"}) {
        std::fputs(usage.c_str(), stdout);
        return 0;
    }
    std::optional<RadioCommand> command;
    try {
        command = ParseRadioCommand(words);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "mirelkan: %s\n%s", error.what(), usage.c_str());
        return 2;
    }
    // Created only once the words make a command, so help and usage errors return without it. It
    // must exist before RunRadioCommand and outlive it.
    QCoreApplication application(argc, argv);
    return RunRadioCommand(*command);
}

}  // namespace mirelkan
