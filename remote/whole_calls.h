#pragma once

#include <QDBusConnection>

namespace mirelkan {

// Lets the connection read calls of any size the bus passes on, so that a huge one cannot leave
// it deaf. libdbus stops reading once 63 MiB of received messages are still held, and reads on
// when they are freed; Qt 6.4 frees them on the window's thread, whose attempt to turn reading
// back on Qt refuses ("Socket notifiers cannot be enabled or disabled from another thread"): the
// connection then keeps the panel's name and never answers again. Without the limit, a call is
// read whole and answered, and the bus's own limits bound what it may hold.
void ReadCallsOfAnySize(const QDBusConnection& connection);

}  // namespace mirelkan
