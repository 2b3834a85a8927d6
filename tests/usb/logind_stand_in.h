#pragma once

#include <string>

typedef struct _GDBusConnection GDBusConnection;

namespace mirelkan::testing {

// Stands in for systemd-logind on a bus of the test's own: owns org.freedesktop.login1 there and
// announces, as logind does, that the system goes to sleep or has woken.
class LogindStandIn {
public:
    // address: the bus, as a D-Bus address. Throws when it cannot connect or own the name.
    explicit LogindStandIn(const std::string& address);
    ~LogindStandIn();
    LogindStandIn(const LogindStandIn&) = delete;
    LogindStandIn& operator=(const LogindStandIn&) = delete;

    // PrepareForSleep(sleeping) from /org/freedesktop/login1.
    void PrepareForSleep(bool sleeping);

private:
    GDBusConnection* connection_;
};

}  // namespace mirelkan::testing
