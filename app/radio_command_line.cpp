/*
 * Carries out one radio command, by D-Bus on the running panel or else in this process.
 * RunRadioCommand asks SendToPanel first, and only an empty result leads on to RunHere, which
 * makes the adapter and opens the station memory. A panel's error reply is a final status, so a
 * command it refused is not tried again on the tuner.
 */
#include "app/radio_command_line.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "link/pin_port.h"
#include "memory/station_memory.h"
#include "panel/error_dialog.h"
#include "radio/command_without_panel.h"
#include "radio/radio_status.h"
#include "remote/bus_names.h"
#include "remote/panel_call.h"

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
        case Word::NightOn:
            return call("SetNight", {true});
        case Word::NightOff:
            return call("SetNight", {false});
        case Word::NightAuto:
            // The window's two bounds travel as separate arguments, from before to.
            return call("SetNightWindow", {command.window.from, command.window.to});
        case Word::Name:
            return call("NamePreset", {command.value, QString::fromStdString(command.text)});
        case Word::Status:
            break;
    }
    return call("Status");
}

int Failed(const QString& text) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    return 1;
}

// The exit status when a panel took the command; nothing when no panel runs.
std::optional<int> SendToPanel(const RadioCommand& command) {
    const QDBusMessage reply = AskPanel(command);
    // Must come before the error check: D-Bus answers a call to an absent service with an error
    // reply too, which would end here with status 1 instead of falling back to the tuner.
    if (NoPanelAnswered(reply)) return std::nullopt;
    if (reply.type() == QDBusMessage::ErrorMessage) return Failed(reply.errorMessage());
    if (command.word == Word::Status) {
        const QList<QVariant> answer = reply.arguments();
        // String, int32, boolean and uint32, in this order; the check is what makes indexing
        // answer[0] to answer[3] below valid.
        if (reply.signature() != "sibu")
            return Failed(QStringLiteral("The running panel answered the status with (%1).")
                              .arg(reply.signature()));
        RadioStatus status{answer[0].toString().toStdString(), answer[1].toInt(),
                           answer[2].toBool(), answer[3].toUInt()};
        const QDBusMessage board = CallPanel(RadioPath, RadioInterface, "BoardAttached");
        // Only a boolean false marks the board as missing. An error or another signature leaves it
        // unmarked, and && then keeps arguments()[0] from being read.
        status.boardMissing = board.signature() == "b" && !board.arguments()[0].toBool();
        // A panel from before names answers this with an error: it has none to tell.
        const QDBusMessage name = CallPanel(RadioPath, RadioInterface, "PresetName");
        if (name.signature() == "s") status.name = name.arguments()[0].toString().toStdString();
        std::fputs(StatusText(status).c_str(), stdout);
    }
    return 0;
}

int RunHere(const RadioCommand& command,
            const std::function<std::unique_ptr<PinPort>()>& makeAdapter) {
    try {
        // Made inside the try, so that an exception from the adapter or the memory also ends as a
        // message and status 1. The result is printed once the command has returned, so a command
        // that throws leaves standard output empty.
        const std::unique_ptr<PinPort> adapter = makeAdapter();
        const std::unique_ptr<StationMemory> memory = StationMemoryForCurrentUser();
        std::fputs(RunWithoutPanel(command, *adapter, *memory).c_str(), stdout);
        return 0;
    } catch (const std::exception& error) {
        return Failed(ErrorDialogText(error.what()));
    } catch (...) {
        return Failed(QString());
    }
}

}  // namespace

int RunRadioCommand(const RadioCommand& command,
                    const std::function<std::unique_ptr<PinPort>()>& makeAdapter) {
    if (const std::optional<int> status = SendToPanel(command)) return *status;
    return RunHere(command, makeAdapter);
}

}  // namespace mirelkan
