#include "remote/remote_control.h"

#include "remote/bus_names.h"

namespace mirelkan {

RemoteControl::RemoteControl(const QDBusConnection& bus, Radio& radio, ErrorReporter& dialog)
    : connection_(bus),
      windowErrors_(dialog),
      mpris_(radio, windowErrors_, connection_),
      radioService_(radio) {
    connection_.registerVirtualObject(MprisPath, &mpris_);
    connection_.registerVirtualObject(RadioPath, &radioService_);
}

RemoteControl::~RemoteControl() {
    connection_.unregisterObject(RadioPath);
    connection_.unregisterObject(MprisPath);
}

}  // namespace mirelkan
