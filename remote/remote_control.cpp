/*
 * Brings up both services over one shared delivery and puts them on the bus. Members are built in
 * the order the header declares them, so the errors and the delivery exist before the services
 * that refer to them.
 */
#include "remote/remote_control.h"

#include "remote/bus_names.h"
#include "remote/radio_bus_adaptor.h"
#include "remote/whole_calls.h"

namespace mirelkan {

RemoteControl::RemoteControl(const QDBusConnection& bus, Radio& radio, NightFace& night,
                             std::function<void(const QString&)> dialog, std::function<void()> quit)
    : connection_(bus),
      windowErrors_(std::move(dialog)),
      delivery_(radio),
      mpris_(radio, delivery_, windowErrors_, std::move(quit)),
      radioService_(radio, delivery_, night) {
    // Owned by the service, as Qt's adaptors are by their objects.
    new RadioBusAdaptor(radioService_);
    ReadCallsOfAnySize(connection_);
    connection_.registerObject(MprisPath, &mpris_, QDBusConnection::ExportAdaptors);
    connection_.registerObject(RadioPath, &radioService_, QDBusConnection::ExportAdaptors);
}

// Both paths leave the bus before the members are destroyed, so no call finds a half-destroyed
// service.
RemoteControl::~RemoteControl() {
    connection_.unregisterObject(RadioPath);
    connection_.unregisterObject(MprisPath);
}

}  // namespace mirelkan
