#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>

namespace mirelkan {

class BurstDelivery;
class NightFace;
class Radio;

// The panel's own interface for the command line, org.mirelkan.Radio as org.mirelkan.Radio.xml
// describes it: what the adaptor generated from that description calls, one member for each
// command. Keys are 1 to 8, steps multiples of 50 kHz and the night face's minutes 0 to 1439;
// anything else is refused as invalid arguments and changes nothing. Every call is queued and
// answered in turn by the delivery, a refusal too: the members that answer give nothing back
// themselves.
class RadioBusService final : public QObject, public QDBusContext {
    Q_OBJECT

public:
    RadioBusService(Radio& radio, BurstDelivery& delivery, NightFace& night)
        : radio_(radio), delivery_(delivery), night_(night) {}

    void Tune(int frequency);
    void Step(int hertz);
    void RecallPreset(int key);
    void StorePreset(int key);
    void SetMuted(bool muted);
    // Answers (s display, i frequency, b muted, u adapters).
    QString Status(int& frequency, bool& muted, uint& adapters);
    // Whether the tuner board is there now; the radio goes on without it.
    bool BoardAttached();
    // Answers (b denied, s reason): the board closed to this user, and why words or the count
    // failed.
    bool BoardFailure(QString& reason);
    void SetNight(bool on);
    // Refuses a window of no length, or a minute outside the day.
    void SetNightWindow(int from, int to);
    bool Night();
    // Station names: names the key's station, or clears its name with an empty one.
    void NamePreset(int key, const QString& name);
    // The name of the station tuned, empty when it has none. A call of its own, so that
    // Status keeps the answer that callers check.
    QString PresetName();
    // The presets as CSV, and all eight set from such a CSV after those there are kept in the
    // undo file; a CSV that cannot be read is refused and changes nothing.
    QString ExportStations();
    void ImportStations(const QString& presets);

private:
    // Refuses the call unless the key is one of the panel's; true when refused.
    bool PresetKeyRefused(int key) const;

    Radio& radio_;
    BurstDelivery& delivery_;
    NightFace& night_;
};

}  // namespace mirelkan
