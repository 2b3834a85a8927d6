#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

struct DBusConnection;
struct DBusMessage;

namespace mirelkan {

// Hears logind announce, on the system bus, that the system has resumed from suspend or
// hibernation (PrepareForSleep(false) from org.freedesktop.login1). Without a system bus, or
// without logind, it hears nothing and the panel runs as before. It listens with libdbus, which
// the program has loaded already, on the window's event loop: without a session bus the panel
// then starts without running Qt D-Bus at all.
class ResumeWatch final {
public:
    explicit ResumeWatch(std::function<void()> resumed);
    ~ResumeWatch();
    ResumeWatch(const ResumeWatch&) = delete;
    ResumeWatch& operator=(const ResumeWatch&) = delete;

private:
    void ReadAndDispatch();
    void Heard(DBusMessage* message) const;

    std::function<void()> resumed_;
    DBusConnection* bus_ = nullptr;
    std::unique_ptr<QSocketNotifier> readable_;
};

}  // namespace mirelkan
