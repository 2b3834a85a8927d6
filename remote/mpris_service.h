#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include "radio/radio.h"

namespace mirelkan {

class RemoteErrors;

// The panel as a media player (MPRIS 2.2), for the desktop's media keys and widgets, steering-wheel
// buttons that present themselves as media keys, and playerctl. Playing is the sound on, pausing
// is MUTE; next and previous step through the presets; the "track" is the station on the display.
// Every change of the playback status, the display or the volume is announced.
class MprisService final : public QDBusVirtualObject, private RadioObserver {
public:
    MprisService(Radio& radio, RemoteErrors& windowErrors, const QDBusConnection& connection);
    ~MprisService() override;

    // The window that Raise shows and Quit closes; until it is given, both do nothing.
    void SetWindow(QWidget& window) { window_ = &window; }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    // What PropertiesChanged announces.
    struct Announced {
        QString playbackStatus;
        QString title;
        double volume;
        bool operator==(const Announced&) const = default;
    };

    void RadioChanged() override;
    Announced Now() const;
    QVariantMap Properties(const QString& interface) const;
    QList<QVariant> Answer(const QDBusMessage& call);
    QList<QVariant> AnswerProperties(const QDBusMessage& call);
    void SetVolume(const QVariant& value);
    void SetRate(const QVariant& value);
    void Raise();
    void Quit();

    Radio& radio_;
    RemoteErrors& windowErrors_;
    QDBusConnection connection_;
    QPointer<QWidget> window_;
    Announced announced_;
};

}  // namespace mirelkan
