#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QDBusMessage>
#include <QVariantMap>

namespace mirelkan {

class BurstDelivery;
class Radio;

// MPRIS's org.mpris.MediaPlayer2.Player: playing is the sound on, pausing is MUTE; next and
// previous step through the presets; seeking tunes a small step up or down; the "track" is the
// station on the display.
class MprisPlayer final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    // Written out: Qt would describe each member from its slot, and some slots here take the
    // whole call instead of the member's arguments.
    Q_CLASSINFO("D-Bus Introspection",
                "  <interface name=\"org.mpris.MediaPlayer2.Player\">\n"
                "    <method name=\"Next\"/>\n"
                "    <method name=\"Previous\"/>\n"
                "    <method name=\"Pause\"/>\n"
                "    <method name=\"PlayPause\"/>\n"
                "    <method name=\"Stop\"/>\n"
                "    <method name=\"Play\"/>\n"
                "    <method name=\"Seek\">\n"
                "      <arg name=\"Offset\" type=\"x\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"SetPosition\">\n"
                "      <arg name=\"TrackId\" type=\"o\" direction=\"in\"/>\n"
                "      <arg name=\"Position\" type=\"x\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"OpenUri\">\n"
                "      <arg name=\"Uri\" type=\"s\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <signal name=\"Seeked\">\n"
                "      <arg name=\"Position\" type=\"x\"/>\n"
                "    </signal>\n"
                "    <property name=\"PlaybackStatus\" type=\"s\" access=\"read\"/>\n"
                "    <property name=\"Rate\" type=\"d\" access=\"readwrite\"/>\n"
                "    <property name=\"Metadata\" type=\"a{sv}\" access=\"read\"/>\n"
                "    <property name=\"Volume\" type=\"d\" access=\"readwrite\"/>\n"
                "    <property name=\"Position\" type=\"x\" access=\"read\"/>\n"
                "    <property name=\"MinimumRate\" type=\"d\" access=\"read\"/>\n"
                "    <property name=\"MaximumRate\" type=\"d\" access=\"read\"/>\n"
                "    <property name=\"CanGoNext\" type=\"b\" access=\"read\"/>\n"
                "    <property name=\"CanGoPrevious\" type=\"b\" access=\"read\"/>\n"
                "    <property name=\"CanPlay\" type=\"b\" access=\"read\"/>\n"
                "    <property name=\"CanPause\" type=\"b\" access=\"read\"/>\n"
                "    <property name=\"CanSeek\" type=\"b\" access=\"read\"/>\n"
                "    <property name=\"CanControl\" type=\"b\" access=\"read\"/>\n"
                "  </interface>\n")
    Q_PROPERTY(QString PlaybackStatus READ PlaybackStatus)
    Q_PROPERTY(double Rate READ Rate WRITE SetRate)
    Q_PROPERTY(QVariantMap Metadata READ Metadata)
    Q_PROPERTY(double Volume READ Volume WRITE SetVolume)
    Q_PROPERTY(qlonglong Position READ Position)
    Q_PROPERTY(double MinimumRate READ Rate)
    Q_PROPERTY(double MaximumRate READ Rate)
    Q_PROPERTY(bool CanGoNext READ Yes)
    Q_PROPERTY(bool CanGoPrevious READ Yes)
    Q_PROPERTY(bool CanPlay READ Yes)
    Q_PROPERTY(bool CanPause READ Yes)
    Q_PROPERTY(bool CanSeek READ Yes)
    Q_PROPERTY(bool CanControl READ Yes)

public:
    // delivery: how its commands are run and answered.
    MprisPlayer(QObject& object, const QDBusContext& context, Radio& radio,
                BurstDelivery& delivery);

    QString PlaybackStatus() const;
    // The radio plays one endless "track", the station tuned, titled as the display shows it; a
    // named station is titled by its name, with the display's text as its artist.
    QVariantMap Metadata() const;
    // 1.0 with the sound on, 0.0 muted.
    double Volume() const;
    // Any volume above nothing is the sound on; nothing, or less, is muted.
    void SetVolume(double volume);
    double Rate() const { return 1.0; }
    void SetRate(double rate);
    qlonglong Position() const { return 0; }
    bool Yes() const { return true; }

public slots:
    // Each takes the call, to refuse any arguments other than the member's.
    void Next(const QDBusMessage&);
    void Previous(const QDBusMessage&);
    void Pause(const QDBusMessage&);
    void PlayPause(const QDBusMessage&);
    void Stop(const QDBusMessage&);
    void Play(const QDBusMessage&);
    // 0,1 MHz up for an offset ahead, down for one back, as a steering wheel's seek keys; no
    // offset, no step.
    void Seek(const QDBusMessage& call);
    void SetPosition(const QDBusMessage&);
    void OpenUri(const QDBusMessage&);

private:
    void SetMuted(bool muted);

    const QDBusContext& context_;
    Radio& radio_;
    BurstDelivery& delivery_;
};

}  // namespace mirelkan
