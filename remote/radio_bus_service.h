#pragma once

#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>

namespace mirelkan {

class BurstDelivery;
class NightFace;
class Radio;

// The panel's own interface for the command line, with one typed call for each command: Tune(i
// frequency), Step(i hertz), RecallPreset(i key), StorePreset(i key), SetMuted(b) and Status(),
// which answers (s display, i frequency, b muted, u adapters); NamePreset(i key, s name), and
// PresetName(), which answers (s name); and for the panel's night face SetNight(b),
// SetNightWindow(i from, i to) in minutes of the day, 0 to 1439, and Night(), which answers
// whether it is worn. Keys are 1 to 8 and steps
// multiples of 50 kHz; anything else is refused as invalid arguments and changes nothing.
class RadioBusService final : public QObject, public QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mirelkan.Radio")
    // Written out: Qt would describe each member from its slots, and each has a second slot that
    // takes the whole call to refuse other arguments.
    Q_CLASSINFO("D-Bus Introspection",
                "  <interface name=\"org.mirelkan.Radio\">\n"
                "    <method name=\"Tune\">\n"
                "      <arg name=\"frequency\" type=\"i\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"Step\">\n"
                "      <arg name=\"hertz\" type=\"i\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"RecallPreset\">\n"
                "      <arg name=\"key\" type=\"i\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"StorePreset\">\n"
                "      <arg name=\"key\" type=\"i\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"SetMuted\">\n"
                "      <arg name=\"muted\" type=\"b\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"Status\">\n"
                "      <arg name=\"display\" type=\"s\" direction=\"out\"/>\n"
                "      <arg name=\"frequency\" type=\"i\" direction=\"out\"/>\n"
                "      <arg name=\"muted\" type=\"b\" direction=\"out\"/>\n"
                "      <arg name=\"adapters\" type=\"u\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"BoardAttached\">\n"
                "      <arg name=\"attached\" type=\"b\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"SetNight\">\n"
                "      <arg name=\"on\" type=\"b\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"SetNightWindow\">\n"
                "      <arg name=\"from\" type=\"i\" direction=\"in\"/>\n"
                "      <arg name=\"to\" type=\"i\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"Night\">\n"
                "      <arg name=\"worn\" type=\"b\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"NamePreset\">\n"
                "      <arg name=\"key\" type=\"i\" direction=\"in\"/>\n"
                "      <arg name=\"name\" type=\"s\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"PresetName\">\n"
                "      <arg name=\"name\" type=\"s\" direction=\"out\"/>\n"
                "    </method>\n"
                "  </interface>\n")

public:
    RadioBusService(Radio& radio, BurstDelivery& delivery, NightFace& night)
        : radio_(radio), delivery_(delivery), night_(night) {}

public slots:
    void Tune(int frequency);
    void Tune(const QDBusMessage&);
    void Step(int hertz);
    void Step(const QDBusMessage&);
    void RecallPreset(int key);
    void RecallPreset(const QDBusMessage&);
    void StorePreset(int key);
    void StorePreset(const QDBusMessage&);
    void SetMuted(bool muted);
    void SetMuted(const QDBusMessage&);
    // Takes the call, to refuse arguments, and answers it in turn itself: a slot that takes the
    // call and gives its four answers as out-arguments is not handed calls with wrong arguments.
    void Status(const QDBusMessage&);
    // Whether the tuner board is there now; the radio goes on without it.
    void BoardAttached(const QDBusMessage&);
    void SetNight(bool on);
    void SetNight(const QDBusMessage&);
    // Refuses a window of no length, or a minute outside the day.
    void SetNightWindow(int from, int to);
    void SetNightWindow(const QDBusMessage&);
    void Night(const QDBusMessage&);
    // Station names: names the key's station, or clears its name with an empty one.
    void NamePreset(int key, const QString& name);
    void NamePreset(const QDBusMessage&);
    // The name of the station tuned, empty when it has none. A call of its own, so that
    // Status keeps the answer that callers check.
    void PresetName(const QDBusMessage&);

private:
    // Refuses the call unless the key is one of the panel's; true when refused.
    bool PresetKeyRefused(int key) const;

    Radio& radio_;
    BurstDelivery& delivery_;
    NightFace& night_;
};

}  // namespace mirelkan
