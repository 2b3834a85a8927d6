#pragma once

#include <QDBusConnection>
#include <functional>

#include "remote/burst_delivery.h"
#include "remote/mpris_service.h"
#include "remote/radio_bus_service.h"
#include "remote/remote_errors.h"

namespace mirelkan {

class NightFace;
class Radio;

// The panel's services on the session bus, for a panel that holds the panel's name: MPRIS at
// /org/mpris/MediaPlayer2 and the command line's interface at /org/mirelkan/Radio, both driving
// the same radio and night face as the window's keys. Registered from construction to destruction.
class RemoteControl {
public:
    // bus: the connection that holds the panel's name. dialog: shows the window's own errors
    // when no bus call caused them. quit: closes the panel as a termination signal does, whatever
    // box it has open, or as soon as the window is there.
    RemoteControl(const QDBusConnection& bus, Radio& radio, NightFace& night,
                  std::function<void(const QString&)> dialog, std::function<void()> quit);
    ~RemoteControl();
    RemoteControl(const RemoteControl&) = delete;
    RemoteControl& operator=(const RemoteControl&) = delete;

    // What the window reports its errors to.
    RemoteErrors& WindowErrors() { return windowErrors_; }
    // A close asked for by Quit reported an error, which went back to Quit's caller.
    bool QuitFailed() const { return windowErrors_.ClosingFailed(); }
    // What MPRIS Raise does: show the window.
    void Watch(std::function<void()> raise) { mpris_.SetRaise(std::move(raise)); }

private:
    QDBusConnection connection_;
    RemoteErrors windowErrors_;
    BurstDelivery delivery_;
    MprisService mpris_;
    RadioBusService radioService_;
};

}  // namespace mirelkan
