#include "remote/single_panel.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include "remote/bus_names.h"

namespace mirelkan {

namespace {

// How long no call must have come before the name is let go.
constexpr int QuietMs = 100;

// The calls for the panel are passed on while the window runs; once they have been quiet for a
// moment and every answer has been given, the name goes to the window's connection.
void PassOnWhileRunning(PanelName& claimed) {
    const int descriptor = claimed.Descriptor();
    if (descriptor < 0) return;
    QObject* application = QCoreApplication::instance();
    auto* waiting = new QSocketNotifier(descriptor, QSocketNotifier::Read, application);
    auto* quiet = new QTimer(application);
    quiet->setSingleShot(true);
    quiet->setInterval(QuietMs);
    QObject::connect(waiting, &QSocketNotifier::activated, waiting,
                     [&claimed, quiet = QPointer<QTimer>(quiet)] {
                         if (claimed.PassOn() && quiet) quiet->start();
                     });
    QObject::connect(quiet, &QTimer::timeout, quiet, [&claimed, quiet] {
        if (!claimed.Settled()) {
            quiet->start();
            return;
        }
        claimed.HandOver();
        quiet->deleteLater();
    });
    quiet->start();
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
    claimed.PassOnTo(bus.baseService().toStdString());
    claimed.PassOn();
    PassOnWhileRunning(claimed);
    return PanelClaim::Ours;
}

}  // namespace mirelkan
