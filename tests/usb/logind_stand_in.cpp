/*
 * Keeps one connection of its own to the given bus, claims the login name on it at construction
 * and broadcasts sleep signals over it until destruction; GLib's errors leave as exceptions.
 */
#include "tests/usb/logind_stand_in.h"

#include <gio/gio.h>

#include <stdexcept>

namespace mirelkan::testing {

namespace {

constexpr guint32 DoNotQueue = 4;
constexpr guint32 PrimaryOwner = 1;

// Consumes the error: its text is copied out before it is freed, and null means success.
void ThrowIf(GError* error, const char* what) {
    if (error == nullptr) return;
    const std::string message = std::string(what) + ": " + error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace

LogindStandIn::LogindStandIn(const std::string& address) {
    GError* error = nullptr;
    connection_ = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    ThrowIf(error, "connecting to the test's system bus");
    GVariant* reply = g_dbus_connection_call_sync(
        connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "RequestName", g_variant_new("(su)", "org.freedesktop.login1", DoNotQueue),
        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    // A constructor that throws never reaches the destructor, so the reference is dropped here,
    // before ThrowIf throws.
    if (error != nullptr) g_object_unref(connection_);
    ThrowIf(error, "owning org.freedesktop.login1");
    guint32 answer = 0;
    g_variant_get(reply, "(u)", &answer);
    g_variant_unref(reply);
    // A refusal is no GError: with DoNotQueue, a name owned elsewhere yields answer 3, not a place
    // in the queue (2).
    if (answer != PrimaryOwner) {
        g_object_unref(connection_);
        throw std::runtime_error("org.freedesktop.login1 is owned already");
    }
}

LogindStandIn::~LogindStandIn() {
    // Closing makes the bus release the name now, whoever else holds a reference.
    g_dbus_connection_close_sync(connection_, nullptr, nullptr);
    g_object_unref(connection_);
}

void LogindStandIn::PrepareForSleep(bool sleeping) {
    GError* error = nullptr;
    g_dbus_connection_emit_signal(connection_, nullptr, "/org/freedesktop/login1",
                                  "org.freedesktop.login1.Manager", "PrepareForSleep",
                                  g_variant_new("(b)", sleeping), &error);
    // Emitting merely queues the signal; the flush blocks until it is written out.
    if (error == nullptr) g_dbus_connection_flush_sync(connection_, nullptr, &error);
    ThrowIf(error, "announcing PrepareForSleep");
}

}  // namespace mirelkan::testing
