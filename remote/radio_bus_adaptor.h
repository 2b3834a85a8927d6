#pragma once

#include <QDBusMessage>

#include "radio_adaptor.h"
#include "radio_introspection.h"
#include "remote/radio_bus_service.h"

namespace mirelkan {

// The adaptor that Qt generates from org.mirelkan.Radio.xml, with the answers Qt alone would get
// wrong (measured with Qt 6.4). A call whose arguments fit none of its member's typed slots Qt
// answers UnknownMethod, which tells a caller that misspelt an argument that it misspelt the
// name: Qt hands such a call to the member's slot that takes only the message, and there it is
// refused with InvalidArgs. A member without arguments has no typed slot that Qt would prefer to
// the one that takes the message, so that slot serves its calls whatever their arguments.
class RadioBusAdaptor final : public RadioAdaptor {
    Q_OBJECT
    // Qt describes an adaptor by its own class's description, or else by its slots, which here
    // would be described as the slots that take the message, not as the interface's members.
    Q_CLASSINFO("D-Bus Introspection", MIRELKAN_RADIO_INTROSPECTION)

public:
    explicit RadioBusAdaptor(RadioBusService& service) : RadioAdaptor(&service) {}

public slots:
    void Tune(const QDBusMessage&);
    void Step(const QDBusMessage&);
    void RecallPreset(const QDBusMessage&);
    void StorePreset(const QDBusMessage&);
    void SetMuted(const QDBusMessage&);
    void Status(const QDBusMessage&);
    void BoardAttached(const QDBusMessage&);
    void BoardFailure(const QDBusMessage&);
    void SetNight(const QDBusMessage&);
    void SetNightWindow(const QDBusMessage&);
    void Night(const QDBusMessage&);
    void NamePreset(const QDBusMessage&);
    void PresetName(const QDBusMessage&);
    void ExportStations(const QDBusMessage&);
    void ImportStations(const QDBusMessage&);
};

}  // namespace mirelkan
