/*
 * Subscribes to logind's signal, which carries true before the system sleeps and false after it
 * wakes, and calls the stored function on false alone.
 */
#include "app/resume_watch.h"

#include <QDBusConnection>

namespace mirelkan {

ResumeWatch::ResumeWatch(std::function<void()> resumed) : resumed_(std::move(resumed)) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) return;
    bus.connect("org.freedesktop.login1", "/org/freedesktop/login1",
                "org.freedesktop.login1.Manager", "PrepareForSleep", this,
                SLOT(PrepareForSleep(bool)));
}

void ResumeWatch::PrepareForSleep(bool sleeping) {
    if (!sleeping) resumed_();
}

}  // namespace mirelkan
