#include "remote/panel_name.h"

#include <dbus/dbus.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "remote/bus_names.h"

namespace mirelkan {

namespace {

DBusConnection* PrivateSessionBus() {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    dbus_error_free(&error);
    if (bus != nullptr) dbus_connection_set_exit_on_disconnect(bus, false);
    return bus;
}

void CloseBus(DBusConnection* bus) {
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
}

}  // namespace

PanelName::PanelName() : bus_(PrivateSessionBus()) {
    if (bus_ == nullptr) return;
    DBusError error;
    dbus_error_init(&error);
    const int reply =
        dbus_bus_request_name(bus_, PanelBusName, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
    dbus_error_free(&error);
    // A bus that refuses the name altogether is as good as none: the panel still runs.
    claim_ = reply == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER ? PanelClaim::Ours
             : reply == DBUS_REQUEST_NAME_REPLY_EXISTS      ? PanelClaim::Running
                                                            : PanelClaim::NoBus;
    if (claim_ != PanelClaim::Ours) Close();
}

PanelName::~PanelName() {
    stopped_ = true;
    if (passing_.joinable()) passing_.join();
    Close();
}

void PanelName::PassOnTo(const std::string& connection) {
    if (bus_ == nullptr || passing_.joinable()) return;
    passedOnTo_ = connection;
    // Its signals too, sent again from here while this holds the name: a client follows the
    // panel's signals by the name's owner.
    const std::string rule = "type='signal',sender='" + connection + "'";
    dbus_bus_add_match(bus_, rule.c_str(), nullptr);
    PassOn();
    passing_ = std::thread([this] { PassOnUntilStopped(); });
}

std::string PanelName::Connection() const {
    const char* name = bus_ != nullptr ? dbus_bus_get_unique_name(bus_) : nullptr;
    return name != nullptr ? name : "";
}

void PanelName::PassOnUntilStopped() {
    using Clock = std::chrono::steady_clock;
    // How long no call must have come before the name is let go.
    constexpr auto quiet = std::chrono::milliseconds(100);
    Clock::time_point lastCall = Clock::now();
    while (!stopped_ && dbus_connection_read_write(bus_, 20)) {
        if (PassOn()) lastCall = Clock::now();
        if (!handedOver_ && awaited_.empty() && Clock::now() - lastCall >= quiet) HandOver();
    }
}

bool PanelName::PassOn() {
    if (bus_ == nullptr || passedOnTo_.empty()) return false;
    bool called = false;
    dbus_connection_read_write(bus_, 0);
    while (DBusMessage* message = dbus_connection_pop_message(bus_)) {
        const int type = dbus_message_get_type(message);
        const char* sender = dbus_message_get_sender(message);
        const auto call = awaited_.find(dbus_message_get_reply_serial(message));
        const bool fromWindow = sender != nullptr && passedOnTo_ == sender;
        if (fromWindow && dbus_message_is_signal(message, RadioInterface, WindowEndedSignal)) {
            windowEnded_ = true;
        } else if (type == DBUS_MESSAGE_TYPE_METHOD_CALL) {
            called = true;
            DBusMessage* copy = dbus_message_copy(message);
            dbus_message_set_destination(copy, passedOnTo_.c_str());
            dbus_uint32_t serial = 0;
            if (dbus_connection_send(bus_, copy, &serial) && !dbus_message_get_no_reply(message))
                awaited_[serial] = dbus_message_ref(message);
            dbus_message_unref(copy);
        } else if (type == DBUS_MESSAGE_TYPE_SIGNAL && !handedOver_ && fromWindow) {
            DBusMessage* copy = dbus_message_copy(message);
            dbus_message_set_destination(copy, nullptr);
            dbus_connection_send(bus_, copy, nullptr);
            dbus_message_unref(copy);
        } else if (call != awaited_.end() &&
                   (type == DBUS_MESSAGE_TYPE_METHOD_RETURN || type == DBUS_MESSAGE_TYPE_ERROR)) {
            DBusMessage* copy = dbus_message_copy(message);
            dbus_message_set_reply_serial(copy, dbus_message_get_serial(call->second));
            dbus_message_set_destination(copy, dbus_message_get_sender(call->second));
            dbus_connection_send(bus_, copy, nullptr);
            dbus_message_unref(copy);
            dbus_message_unref(call->second);
            awaited_.erase(call);
        }
        dbus_message_unref(message);
    }
    dbus_connection_flush(bus_);
    return called;
}

void PanelName::HandOver() {
    if (bus_ == nullptr || handedOver_) return;
    handedOver_ = true;
    DBusError error;
    dbus_error_init(&error);
    dbus_bus_release_name(bus_, PanelBusName, &error);
    dbus_error_free(&error);
    // The calls read while waiting for the bus's answer came before the name was let go.
    PassOn();
}

// The window's last answers, such as Quit's, come as the program ends, and after them the
// window's word that it has ended: they are waited for until that word, or for 2 s should it never
// come. Calls still awaiting an answer then are answered by the bus, with an error.
void PanelName::Close() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (bus_ != nullptr && !awaited_.empty() && !windowEnded_ &&
           std::chrono::steady_clock::now() < deadline && dbus_connection_read_write(bus_, 50))
        PassOn();
    for (const auto& [serial, call] : awaited_) dbus_message_unref(call);
    awaited_.clear();
    if (bus_ == nullptr) return;
    CloseBus(bus_);
    bus_ = nullptr;
}

bool RaiseRunningPanel() {
    DBusConnection* bus = PrivateSessionBus();
    if (bus == nullptr) {
        std::fputs("mirelkan: the running panel did not answer: no session bus\n", stderr);
        return false;
    }
    DBusMessage* call =
        dbus_message_new_method_call(PanelBusName, MprisPath, "org.mpris.MediaPlayer2", "Raise");
    dbus_message_set_auto_start(call, false);
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(bus, call, DBUS_TIMEOUT_USE_DEFAULT, &error);
    dbus_message_unref(call);
    const bool answered = reply != nullptr;
    if (reply != nullptr) dbus_message_unref(reply);
    if (!answered)
        std::fprintf(stderr, "mirelkan: the running panel did not answer: %s\n",
                     error.message != nullptr ? error.message : "");
    dbus_error_free(&error);
    CloseBus(bus);
    return answered;
}

}  // namespace mirelkan
