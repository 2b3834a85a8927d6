#include "remote/session_bus_transport.h"

#include <dbus/dbus.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "command/command_stations.h"
#include "command/command_unanswered.h"
#include "front/error_text.h"
#include "radio/radio_status.h"
#include "radio_members.h"
#include "remote/bus_names.h"

namespace mirelkan {

namespace {

using radio_members::RadioMember;
using Word = RadioCommand::Word;

struct MessageUnref {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

// An argument of a call, of the D-Bus type its member takes.
struct Argument {
    int type;
    std::int32_t number = 0;
    std::string text{};
};

Argument Int(std::int32_t value) { return {DBUS_TYPE_INT32, value}; }
Argument Bool(bool value) { return {DBUS_TYPE_BOOLEAN, value}; }

// A name from the command line is data from outside: D-Bus carries only UTF-8, and libdbus
// aborts a program that gives it anything else, so each byte that starts no character is given
// as U+FFFD, as Qt reads such a text.
Argument Text(std::string_view text) {
    std::string valid;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead >= 0xC2 && lead <= 0xF4) length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string character(text.substr(at, length));
        if ((lead < 0x80 || length > 1) && dbus_validate_utf8(character.c_str(), nullptr)) {
            valid += character;
            at += length;
        } else {
            valid += "\xEF\xBF\xBD";
            ++at;
        }
    }
    return {DBUS_TYPE_STRING, 0, std::move(valid)};
}

// A call's answer: the reply, or the error it was answered with.
struct Answer {
    Message reply;
    std::string errorName;
    std::string errorMessage;
    bool Failed() const { return !reply; }
    std::string Signature() const { return reply ? dbus_message_get_signature(reply.get()) : ""; }
};

Answer Call(DBusConnection* bus, const RadioMember& member,
            std::initializer_list<Argument> arguments = {}) {
    const Message call(
        dbus_message_new_method_call(PanelBusName, RadioPath, RadioInterface, member.name));
    dbus_message_set_auto_start(call.get(), false);
    DBusMessageIter in;
    dbus_message_iter_init_append(call.get(), &in);
    std::string signature;
    for (const Argument& argument : arguments) {
        signature += static_cast<char>(argument.type);
        const dbus_int32_t number = argument.number;
        const dbus_bool_t truth = argument.number != 0;
        const char* text = argument.text.c_str();
        const void* value = argument.type == DBUS_TYPE_STRING    ? static_cast<const void*>(&text)
                            : argument.type == DBUS_TYPE_BOOLEAN ? static_cast<const void*>(&truth)
                                                                 : &number;
        dbus_message_iter_append_basic(&in, argument.type, value);
    }
    // What the interface's description says the member takes, and nothing else, is sent.
    if (signature != member.takes)
        return {
            nullptr, DBUS_ERROR_INVALID_ARGS,
            std::string(member.name) + " takes (" + member.takes + "), not (" + signature + ")"};
    DBusError error;
    dbus_error_init(&error);
    const int patience =
        std::chrono::duration_cast<std::chrono::milliseconds>(PanelAnswerPatience).count();
    Message reply(dbus_connection_send_with_reply_and_block(bus, call.get(), patience, &error));
    Answer answer{std::move(reply), error.name != nullptr ? error.name : "",
                  error.message != nullptr ? error.message : ""};
    dbus_error_free(&error);
    return answer;
}

// Without a panel the bus answers ServiceUnknown; NameHasNoOwner when asked not to start one.
bool NoPanel(const Answer& answer) {
    return answer.Failed() && (answer.errorName == DBUS_ERROR_SERVICE_UNKNOWN ||
                               answer.errorName == DBUS_ERROR_NAME_HAS_NO_OWNER);
}

Answer Send(DBusConnection* bus, const RadioCommand& command) {
    namespace m = radio_members;
    switch (command.word) {
        case Word::Tune:
            return Call(bus, m::Tune, {Int(command.value)});
        case Word::Step:
            return Call(bus, m::Step, {Int(command.value)});
        case Word::Preset:
            return Call(bus, m::RecallPreset, {Int(command.value)});
        case Word::Store:
            return Call(bus, m::StorePreset, {Int(command.value)});
        case Word::Mute:
            return Call(bus, m::SetMuted, {Bool(true)});
        case Word::Unmute:
            return Call(bus, m::SetMuted, {Bool(false)});
        case Word::NightOn:
            return Call(bus, m::SetNight, {Bool(true)});
        case Word::NightOff:
            return Call(bus, m::SetNight, {Bool(false)});
        case Word::NightAuto:
            return Call(bus, m::SetNightWindow, {Int(command.window.from), Int(command.window.to)});
        case Word::Name:
            return Call(bus, m::NamePreset, {Int(command.value), Text(command.text)});
        case Word::Export:
            return Call(bus, m::ExportStations);
        case Word::Import:
        case Word::ListStations:
        case Word::Status:
            break;
    }
    return Call(bus, m::Status);
}

// The panel took the call and did not answer it in time.
bool NoAnswer(const Answer& answer) {
    return answer.Failed() &&
           (answer.errorName == DBUS_ERROR_NO_REPLY || answer.errorName == DBUS_ERROR_TIMEOUT);
}

// The basic value at the iterator, moved on to the next.
template <typename Value>
Value Next(DBusMessageIter& iter) {
    Value value{};
    dbus_message_iter_get_basic(&iter, &value);
    dbus_message_iter_next(&iter);
    return value;
}

// The first answer of a call whose answer is one value of the type given.
template <typename Value>
std::optional<Value> Single(const Answer& answer, const RadioMember& member) {
    if (answer.Signature() != member.answers) return std::nullopt;
    DBusMessageIter iter;
    dbus_message_iter_init(answer.reply.get(), &iter);
    return Next<Value>(iter);
}

CommandOutcome Status(DBusConnection* bus, const Answer& answer) {
    namespace m = radio_members;
    if (answer.Signature() != m::Status.answers)
        return {1, "The running panel answered the status with (" + answer.Signature() + ").\n"};
    DBusMessageIter iter;
    dbus_message_iter_init(answer.reply.get(), &iter);
    RadioStatus status{Next<const char*>(iter), Next<dbus_int32_t>(iter),
                       Next<dbus_bool_t>(iter) != 0, Next<dbus_uint32_t>(iter)};
    const std::optional<dbus_bool_t> attached =
        Single<dbus_bool_t>(Call(bus, m::BoardAttached), m::BoardAttached);
    status.boardMissing = attached && !*attached;
    // A panel from before answers this with an error: it tells no reasons.
    const Answer failure = Call(bus, m::BoardFailure);
    if (failure.Signature() == m::BoardFailure.answers) {
        DBusMessageIter iter;
        dbus_message_iter_init(failure.reply.get(), &iter);
        status.boardDenied = Next<dbus_bool_t>(iter) != 0;
        status.failureReason = Next<const char*>(iter);
    }
    // A panel from before names answers this with an error: it has none to tell.
    if (const std::optional<const char*> name =
            Single<const char*>(Call(bus, m::PresetName), m::PresetName))
        status.name = *name;
    return {0, StatusText(status)};
}

// The panel gives and takes presets as the CSV an export writes; the file is read and written
// here, by the user who named it.
std::optional<CommandOutcome> Stations(DBusConnection* bus, const RadioCommand& command) {
    namespace m = radio_members;
    try {
        if (command.word == Word::Export) {
            const Answer answer = Send(bus, command);
            if (NoPanel(answer)) return std::nullopt;
            if (NoAnswer(answer)) return UnansweredCommand();
            if (answer.Failed()) return CommandOutcome{1, answer.errorMessage + "\n"};
            const std::optional<const char*> presets =
                Single<const char*>(answer, m::ExportStations);
            if (!presets) return CommandOutcome{1, "The running panel gave no presets.\n"};
            return ExportOutcome(command, PresetsFromText(*presets));
        }
        const PresetPlan plan = ImportPlan(command);
        const Answer answer = Call(bus, m::ImportStations, {Text(PresetsText(plan))});
        if (NoPanel(answer)) return std::nullopt;
        if (NoAnswer(answer)) return UnansweredCommand();
        if (answer.Failed()) return CommandOutcome{1, answer.errorMessage + "\n"};
        // The panel is the user's, and keeps the presets it replaced where an import here would.
        return CommandOutcome{0, ImportedText(command, plan, UndoFileForCurrentUser())};
    } catch (const std::exception& error) {
        return CommandOutcome{1, front::ErrorText(error.what()) + "\n"};
    }
}

}  // namespace

SessionBusTransport::~SessionBusTransport() {
    if (bus_ == nullptr) return;
    dbus_connection_close(bus_);
    dbus_connection_unref(bus_);
}

std::optional<CommandOutcome> SessionBusTransport::Ask(const RadioCommand& command) {
    if (bus_ == nullptr) {
        DBusError error;
        dbus_error_init(&error);
        bus_ = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
        dbus_error_free(&error);
        // No session bus: the panel, if one runs, runs alone and cannot be asked.
        if (bus_ == nullptr) return std::nullopt;
        dbus_connection_set_exit_on_disconnect(bus_, false);
    }
    // Listing a file's stations is no business of the panel's.
    if (command.word == Word::ListStations) return std::nullopt;
    if (IsStationsCommand(command)) return Stations(bus_, command);
    const Answer answer = Send(bus_, command);
    if (NoPanel(answer)) return std::nullopt;
    if (NoAnswer(answer)) return UnansweredCommand();
    if (answer.Failed()) return CommandOutcome{1, answer.errorMessage + "\n"};
    if (command.word == Word::Status) return Status(bus_, answer);
    return CommandOutcome{0, ""};
}

}  // namespace mirelkan
