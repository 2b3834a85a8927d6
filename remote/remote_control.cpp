/*
 * Builds the shared delivery and error route before the services that borrow them, puts both
 * services on the connection, and takes them off in the reverse order.
 */
#include "remote/remote_control.h"

#include "remote/bus_names.h"
#include "remote/whole_calls.h"

namespace mirelkan {

RemoteControl::RemoteControl(const QDBusConnection& bus, Radio& radio, ErrorReporter& dialog,
                             std::function<void()> quit)
    : connection_(bus),
      windowErrors_(dialog),
      delivery_(radio),
      mpris_(radio, delivery_, windowErrors_, std::move(quit)),
      radioService_(radio, delivery_) {
    ReadCallsOfAnySize(connection_);
    connection_.registerObject(MprisPath, &mpris_, QDBusConnection::ExportAdaptors);
    connection_.registerObject(RadioPath, &radioService_, QDBusConnection::ExportAllSlots);
}

RemoteControl::~RemoteControl() {
    // Done here because the services are destroyed after this body, and a call must not reach one
    // that is gone.
    connection_.unregisterObject(RadioPath);
    connection_.unregisterObject(MprisPath);
}

}  // namespace mirelkan
