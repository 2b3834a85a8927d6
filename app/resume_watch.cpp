/*
 * Listens on a private system-bus connection for logind's sleep signal and calls the stored
 * callback when that signal carries false. The constructor attaches a message filter and a socket
 * notifier; a readable socket leads to ReadAndDispatch, whose dispatching runs the filter and so
 * Heard. If the connection, the filter or the descriptor cannot be had, no notifier is made and
 * nothing is ever read.
 */
#include "app/resume_watch.h"

#include <dbus/dbus.h>

#include <cstring>

namespace mirelkan {

namespace {

const char* const LogindManager = "org.freedesktop.login1.Manager";
// The bus routes the signal to this connection only from the owner of logind's name.
const char* const PrepareForSleepRule =
    "type='signal',sender='org.freedesktop.login1',path='/org/freedesktop/login1',"
    "interface='org.freedesktop.login1.Manager',member='PrepareForSleep'";

}  // namespace

ResumeWatch::ResumeWatch(std::function<void()> resumed) : resumed_(std::move(resumed)) {
    DBusError error;
    dbus_error_init(&error);
    bus_ = dbus_bus_get_private(DBUS_BUS_SYSTEM, &error);
    dbus_error_free(&error);
    int descriptor = -1;
    if (bus_ == nullptr) return;
    // libdbus ends the process by default when a bus connection is lost; without this, losing the
    // system bus would take the panel down.
    dbus_connection_set_exit_on_disconnect(bus_, false);
    const auto filter = [](DBusConnection*, DBusMessage* message, void* watch) {
        static_cast<const ResumeWatch*>(watch)->Heard(message);
        return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    };
    if (!dbus_connection_add_filter(bus_, filter, this, nullptr) ||
        !dbus_connection_get_unix_fd(bus_, &descriptor))
        return;
    dbus_bus_add_match(bus_, PrepareForSleepRule, nullptr);
    // With a null error the match request is only queued, not waited for, so the flush is what
    // sends it.
    dbus_connection_flush(bus_);
    readable_ = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    QObject::connect(readable_.get(), &QSocketNotifier::activated, [this] { ReadAndDispatch(); });
}

ResumeWatch::~ResumeWatch() {
    // The notifier goes first, because it watches the descriptor that closing the connection
    // releases.
    readable_.reset();
    if (bus_ == nullptr) return;
    dbus_connection_close(bus_);
    dbus_connection_unref(bus_);
}

void ResumeWatch::ReadAndDispatch() {
    // A bus that has gone away is heard no more.
    if (!dbus_connection_read_write(bus_, 0)) {
        // A socket at its end stays readable, so an enabled notifier would fire without pause.
        readable_->setEnabled(false);
        return;
    }
    // One read can bring in several messages, and those already taken off the socket would not
    // wake the notifier again.
    while (dbus_connection_dispatch(bus_) == DBUS_DISPATCH_DATA_REMAINS) {
    }
}

void ResumeWatch::Heard(DBusMessage* message) const {
    // Broadcast only: a peer could address a signal of the same name to this connection itself.
    if (!dbus_message_is_signal(message, LogindManager, "PrepareForSleep") ||
        dbus_message_get_destination(message) != nullptr)
        return;
    const char* path = dbus_message_get_path(message);
    if (path == nullptr || std::strcmp(path, "/org/freedesktop/login1") != 0) return;
    dbus_bool_t sleeping = TRUE;
    if (dbus_message_get_args(message, nullptr, DBUS_TYPE_BOOLEAN, &sleeping, DBUS_TYPE_INVALID) &&
        !sleeping)
        resumed_();
}

}  // namespace mirelkan
