/*
 * Sorts the calls that reach the slots taking the bare message. For a member with arguments the
 * call ends here in a refusal, since a fitting one goes to the typed slot instead. A member
 * without arguments first checks that the call carries none, then calls the service, whose
 * delivery sends the answer. The service is reached through parent(), so the adaptor has to be
 * constructed on it.
 */
#include "remote/radio_bus_adaptor.h"

#include "remote/bus_answer.h"

namespace mirelkan {

void RadioBusAdaptor::Tune(const QDBusMessage&) { ArgumentsRefused(*parent(), "i"); }

void RadioBusAdaptor::Step(const QDBusMessage&) { ArgumentsRefused(*parent(), "i"); }

void RadioBusAdaptor::RecallPreset(const QDBusMessage&) { ArgumentsRefused(*parent(), "i"); }

void RadioBusAdaptor::StorePreset(const QDBusMessage&) { ArgumentsRefused(*parent(), "i"); }

void RadioBusAdaptor::SetMuted(const QDBusMessage&) { ArgumentsRefused(*parent(), "b"); }

// The locals only fill the parameters of the service's Status, which leaves them unset, so they
// must not be read afterwards.
void RadioBusAdaptor::Status(const QDBusMessage&) {
    int frequency;
    bool muted;
    uint adapters;
    if (!ArgumentsRefused(*parent(), "")) parent()->Status(frequency, muted, adapters);
}

void RadioBusAdaptor::BoardAttached(const QDBusMessage&) {
    if (!ArgumentsRefused(*parent(), "")) parent()->BoardAttached();
}

void RadioBusAdaptor::BoardFailure(const QDBusMessage&) {
    QString reason;
    if (!ArgumentsRefused(*parent(), "")) parent()->BoardFailure(reason);
}

void RadioBusAdaptor::SetNight(const QDBusMessage&) { ArgumentsRefused(*parent(), "b"); }

void RadioBusAdaptor::SetNightWindow(const QDBusMessage&) { ArgumentsRefused(*parent(), "ii"); }

void RadioBusAdaptor::Night(const QDBusMessage&) {
    if (!ArgumentsRefused(*parent(), "")) parent()->Night();
}

void RadioBusAdaptor::NamePreset(const QDBusMessage&) { ArgumentsRefused(*parent(), "is"); }

void RadioBusAdaptor::PresetName(const QDBusMessage&) {
    if (!ArgumentsRefused(*parent(), "")) parent()->PresetName();
}

void RadioBusAdaptor::ExportStations(const QDBusMessage&) {
    if (!ArgumentsRefused(*parent(), "")) parent()->ExportStations();
}

void RadioBusAdaptor::ImportStations(const QDBusMessage&) { ArgumentsRefused(*parent(), "s"); }

}  // namespace mirelkan
