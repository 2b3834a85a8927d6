#include "remote/single_panel.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include "remote/bus_names.h"

namespace mirelkan {

PanelClaim TakeOverPanelName(PanelName& claimed) {
    if (claimed.Claim() != PanelClaim::Ours) return PanelClaim::NoBus;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return PanelClaim::NoBus;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(PanelBusName, QDBusConnectionInterface::QueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) return PanelClaim::NoBus;
    claimed.PassOnTo(bus.baseService().toStdString());
    return PanelClaim::Ours;
}

}  // namespace mirelkan
