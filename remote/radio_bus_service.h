#pragma once

#include <QDBusVirtualObject>

namespace mirelkan {

class Radio;

// The panel's own interface for the command line, with one typed call for each command: Tune(i
// frequency), Step(i hertz), RecallPreset(i key), StorePreset(i key), SetMuted(b) and Status(),
// which answers (s display, i frequency, b muted, u adapters), and BoardAttached(), which answers
// (b attached): false while there is no tuner board to send to; a call of its own, so that
// Status keeps the answer its clients read. Keys are 1 to 8 and steps
// multiples of 50 kHz; anything else is refused as invalid arguments.
class RadioBusService final : public QDBusVirtualObject {
public:
    explicit RadioBusService(Radio& radio) : radio_(radio) {}

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QList<QVariant> Answer(const QDBusMessage& call);

    Radio& radio_;
};

}  // namespace mirelkan
