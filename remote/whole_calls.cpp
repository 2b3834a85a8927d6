/*
 * Lifts libdbus's limit on the bytes of received messages held at once, reaching beneath Qt's
 * connection to do it.
 */
#include "remote/whole_calls.h"

#include <dbus/dbus.h>

#include <limits>

namespace mirelkan {

void ReadCallsOfAnySize(const QDBusConnection& connection) {
    auto* bus = static_cast<DBusConnection*>(connection.internalPointer());
    if (bus != nullptr)
        dbus_connection_set_max_received_size(bus, std::numeric_limits<long>::max());
}

}  // namespace mirelkan
