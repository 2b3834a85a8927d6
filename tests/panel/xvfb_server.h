#pragma once

#include <sys/types.h>

#include <string>

namespace mirelkan::testing {

// An X server of the test's own, Xvfb, with one screen of the given size and no window manager,
// as on a car PC's bare X; on a display number that was free. Stopped when it goes.
class XvfbServer {
public:
    explicit XvfbServer(const std::string& screen);  // "800x480"
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Running() const { return !display_.empty(); }
    // ":7", for DISPLAY.
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace mirelkan::testing
