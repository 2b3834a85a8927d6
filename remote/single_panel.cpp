/*
 * Uses ownership of one bus name to decide which process is the panel, and lets one that came
 * second ask the owner to show itself.
 */
#include "remote/single_panel.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <cstdio>

#include "remote/bus_names.h"
#include "remote/panel_call.h"

namespace mirelkan {

PanelClaim ClaimPanelName() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return PanelClaim::NoBus;
    // A taken name fails at once instead of queueing this process to inherit it later, and no
    // later process can take the name over.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(PanelBusName, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    // A bus that refuses the name altogether is as good as none: the panel still runs.
    if (!reply.isValid()) return PanelClaim::NoBus;
    return reply.value() == QDBusConnectionInterface::ServiceRegistered ? PanelClaim::Ours
                                                                        : PanelClaim::Running;
}

bool RaiseRunningPanel() {
    QDBusMessage call =
        QDBusMessage::createMethodCall(PanelBusName, MprisPath, "org.mpris.MediaPlayer2", "Raise");
    // If the panel has ended since the claim, the call must fail rather than have the bus start a
    // new one.
    call.setAutoStartService(false);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() != QDBusMessage::ErrorMessage) return true;
    std::fprintf(stderr, "mirelkan: the running panel did not answer: %s\n",
                 qUtf8Printable(reply.errorMessage()));
    return false;
}

}  // namespace mirelkan
