#include "remote/panel_call.h"

#include <QDBusConnection>
#include <QDBusError>

#include "remote/bus_names.h"

namespace mirelkan {

QDBusMessage CallPanel(const QString& path, const QString& interface, const QString& member,
                       const QList<QVariant>& arguments) {
    // Qt hands a failed call's error and message between its threads as the arguments of a
    // queued signal, and warns at every error answer unless their types are known.
    qRegisterMetaType<QDBusError>();
    qRegisterMetaType<QDBusMessage>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return QDBusMessage::createError(QDBusError::ServiceUnknown, "no session bus");
    QDBusMessage call = QDBusMessage::createMethodCall(PanelBusName, path, interface, member);
    call.setArguments(arguments);
    call.setAutoStartService(false);
    return bus.call(call);
}

bool NoPanelAnswered(const QDBusMessage& answer) {
    // Without a panel the bus answers ServiceUnknown; NameHasNoOwner when asked not to start one.
    return answer.type() == QDBusMessage::ErrorMessage &&
           (answer.errorName() == QDBusError::errorString(QDBusError::ServiceUnknown) ||
            answer.errorName() == "org.freedesktop.DBus.Error.NameHasNoOwner");
}

}  // namespace mirelkan
