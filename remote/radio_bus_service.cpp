/*
 * Turns each call from the bus into work for the delivery: Answer for a command, Reply for a
 * member that gives values, Refuse for arguments that cannot be accepted. Keys, steps and minutes
 * are checked before anything is queued, so a call refused for them never touches the radio or the
 * night face. The closures capture their arguments by value but this service by pointer, so the
 * service must outlive those still queued.
 */
#include "remote/radio_bus_service.h"

#include <QDBusConnection>

#include "command/command_stations.h"
#include "front/night_face.h"
#include "radio/channel_steps.h"
#include "radio/preset_keys.h"
#include "radio/radio.h"
#include "radio/radio_status.h"
#include "remote/burst_delivery.h"
#include "stations/csv_file.h"
#include "stations/preset_stations.h"

namespace mirelkan {

void RadioBusService::Tune(int frequency) {
    delivery_.Answer(*this, [this, frequency] { radio_.Tune(frequency); });
}

void RadioBusService::Step(int hertz) {
    // With steps of 50 kHz, 100000 passes and 75000 is refused, named in the message as "75000
    // Hz".
    if (!IsWholeChannelSteps(hertz)) {
        delivery_.Refuse(
            *this, QDBusError::InvalidArgs,
            QString::fromStdString(NotWholeChannelStepsMessage(std::to_string(hertz) + " Hz")));
        // Going on would queue a second answer to a call already refused.
        return;
    }
    delivery_.Answer(*this, [this, hertz] { radio_.Step(hertz); });
}

void RadioBusService::RecallPreset(int key) {
    if (!PresetKeyRefused(key)) delivery_.Answer(*this, [this, key] { radio_.RecallPreset(key); });
}

void RadioBusService::StorePreset(int key) {
    if (!PresetKeyRefused(key)) delivery_.Answer(*this, [this, key] { radio_.StorePreset(key); });
}

void RadioBusService::SetMuted(bool muted) {
    delivery_.Answer(*this, [this, muted] { radio_.SetMuted(muted); });
}

// The answers below are the delivery's, sent in turn; what is returned here is never sent.
QString RadioBusService::Status(int&, bool&, uint&) {
    delivery_.Reply(*this, [this]() -> QVariantList {
        const RadioStatus status = StatusOf(radio_);
        // The order and types of these four values make the reply's signature, sibu; a client that
        // compares it with the interface's description rejects any other.
        return {QString::fromStdString(status.display), status.frequency, radio_.Muted(),
                status.adapters};
    });
    return {};
}

bool RadioBusService::BoardAttached() {
    delivery_.Reply(*this, [this] { return QVariantList{!radio_.BoardMissing()}; });
    return {};
}

bool RadioBusService::BoardFailure(QString&) {
    delivery_.Reply(*this, [this] {
        return QVariantList{radio_.BoardDenied(), QString::fromStdString(radio_.FailureReason())};
    });
    return {};
}

void RadioBusService::SetNight(bool on) {
    delivery_.Answer(*this, [this, on] { night_.SetOn(on); });
}

void RadioBusService::SetNightWindow(int from, int to) {
    const auto minute = [](int value) { return value >= 0 && value < MinutesPerDay; };
    // Only equal minutes make an empty window: 1320 to 360 passes although it runs backwards,
    // while 1440 fails as the first minute beyond the day.
    if (!minute(from) || !minute(to) || from == to) {
        delivery_.Refuse(*this, QDBusError::InvalidArgs,
                         QStringLiteral("The night face needs two different minutes of the day, 0 "
                                        "to 1439, not %1 and %2")
                             .arg(from)
                             .arg(to));
        return;
    }
    delivery_.Answer(*this, [this, from, to] { night_.Follow({from, to}); });
}

bool RadioBusService::Night() {
    delivery_.Reply(*this, [this] { return QVariantList{night_.Dark()}; });
    return {};
}

void RadioBusService::NamePreset(int key, const QString& name) {
    if (!PresetKeyRefused(key))
        delivery_.Answer(*this,
                         [this, key, name = name.toStdString()] { radio_.NamePreset(key, name); });
}

QString RadioBusService::PresetName() {
    delivery_.Reply(
        *this, [this] { return QVariantList{QString::fromStdString(radio_.LitPresetName())}; });
    return {};
}

QString RadioBusService::ExportStations() {
    delivery_.Reply(*this, [this] {
        return QVariantList{QString::fromStdString(PresetsText(PresetStations(radio_.Memory())))};
    });
    return {};
}

void RadioBusService::ImportStations(const QString& presets) {
    try {
        // The text is read and planned before anything is queued, so a StationFileError thrown
        // here leaves the presets as they were.
        const PresetPlan plan = PlanPresets(ReadCsvFile(presets.toStdString()));
        delivery_.Answer(*this, [this, plan] {
            // This works on the memory directly, not through the radio, which therefore has to
            // read the names again afterwards.
            ReplacePresets(radio_.Memory(), plan, UndoFileForCurrentUser());
            radio_.ReadNames();
        });
    } catch (const StationFileError& error) {
        delivery_.Refuse(*this, QDBusError::InvalidArgs, QString::fromStdString(error.what()));
    }
}

// True means the refusal has already been handed to the delivery, so the caller must do nothing
// more; keys 0 and 9 end that way.
bool RadioBusService::PresetKeyRefused(int key) const {
    if (IsPresetKey(key)) return false;
    delivery_.Refuse(*this, QDBusError::InvalidArgs,
                     QString::fromStdString(NotAPresetKeyMessage(std::to_string(key))));
    return true;
}

}  // namespace mirelkan
