#pragma once

#include <sys/types.h>

#include <string>

#include "tests/support/temporary_directory.h"

namespace mirelkan::testing {

// A session bus of the test's own: a dbus-daemon listening in a temporary directory, so that
// nothing on the machine's own session bus answers and nothing there is disturbed. Stopped at
// destruction.
class PrivateSessionBus {
public:
    // Throws when dbus-daemon cannot be started.
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // For DBUS_SESSION_BUS_ADDRESS.
    const std::string& Address() const { return address_; }

private:
    TemporaryDirectory directory_;
    pid_t pid_ = -1;
    std::string address_;
};

}  // namespace mirelkan::testing
