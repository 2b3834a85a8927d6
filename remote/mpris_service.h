#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

#include "radio/radio.h"

namespace mirelkan {

class BurstDelivery;
class BusProperties;
class MprisPlayer;
class MprisRoot;
class RemoteErrors;

// The panel as a media player (MPRIS 2.2), for the desktop's media keys and widgets, steering-wheel
// buttons that present themselves as media keys, and playerctl: the object at
// /org/mpris/MediaPlayer2 with its interfaces. Every change of the playback status, the display
// or the volume is announced, once, and only when there is one.
class MprisService final : public QObject, public QDBusContext, private RadioObserver {
    Q_OBJECT

public:
    // delivery: how the player's commands are run and answered; quit: what Quit does.
    MprisService(Radio& radio, BurstDelivery& delivery, RemoteErrors& windowErrors,
                 std::function<void()> quit);
    ~MprisService() override;

    // What Raise does: show the window. Until it is given, Raise does nothing.
    void SetRaise(std::function<void()> raise);

private:
    // What PropertiesChanged announces.
    struct Announced {
        QString playbackStatus;
        QVariantMap metadata;
        double volume;
        bool operator==(const Announced&) const = default;
    };

    void RadioChanged() override;
    Announced Now() const;

    Radio& radio_;
    BusProperties* properties_;
    MprisRoot* root_;
    MprisPlayer* player_;
    Announced announced_;
};

}  // namespace mirelkan
