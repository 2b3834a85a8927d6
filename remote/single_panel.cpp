#include "remote/single_panel.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSocketNotifier>

#include "remote/bus_names.h"

namespace mirelkan {

namespace {

// What comes to the name's first owner is passed on while the window runs.
void PassOnWhileRunning(PanelName& claimed) {
    const int descriptor = claimed.Descriptor();
    if (descriptor < 0) return;
    auto* waiting =
        new QSocketNotifier(descriptor, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(waiting, &QSocketNotifier::activated, waiting,
                     [&claimed] { claimed.PassOn(); });
}

}  // namespace

PanelClaim TakeOverPanelName(PanelName& claimed) {
    if (claimed.Claim() != PanelClaim::Ours) return PanelClaim::NoBus;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return PanelClaim::NoBus;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(PanelBusName, QDBusConnectionInterface::QueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) return PanelClaim::NoBus;
    claimed.HandOver();
    PassOnWhileRunning(claimed);
    return PanelClaim::Ours;
}

}  // namespace mirelkan
