/*
 * Hands the panel's bus name from the program's claim to the window's Qt connection, and later
 * tells that claim that the window has ended. Both functions act only while the claim is Ours, and
 * both use the session bus connection that Qt shares across the process.
 */
#include "remote/single_panel.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include "remote/bus_names.h"

namespace mirelkan {

PanelClaim TakeOverPanelName(PanelName& claimed) {
    if (claimed.Claim() != PanelClaim::Ours) return PanelClaim::NoBus;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return PanelClaim::NoBus;
    // Being queued behind the present owner is still a valid reply, so only a failed request ends
    // in NoBus. The claim is given the window's unique connection name after that, never before.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(PanelBusName, QDBusConnectionInterface::QueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) return PanelClaim::NoBus;
    claimed.PassOnTo(bus.baseService().toStdString());
    return PanelClaim::Ours;
}

void SayTheWindowHasEnded(const PanelName& claimed) {
    if (claimed.Claim() != PanelClaim::Ours) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    bus.send(QDBusMessage::createTargetedSignal(QString::fromStdString(claimed.Connection()),
                                                RadioPath, RadioInterface, WindowEndedSignal));
    // Once the bus has answered this, the word has gone out, behind the answers sent before it.
    bus.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                            "org.freedesktop.DBus.Peer", "Ping"));
}

}  // namespace mirelkan
