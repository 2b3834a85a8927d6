#pragma once

#include <string>

namespace mirelkan {
class Radio;
}

namespace mirelkan::front {

// The notice over the display window when the board turns out to be closed to this user:
// "NO\nACCESS", once each time it does, while the display window goes on saying "NO TUNER".
class BoardNotice {
public:
    // The notice to show, as the radio is now, or empty; asked each time the radio changes.
    std::string After(const Radio& radio);

private:
    bool denied_ = false;
};

// What the "i" box says of a board that words do not reach, a line each: "Board: present, no
// access (is the udev rule installed?)" while it is closed to this user, and "Last failure: "
// with the adapter library's reason; empty while words get through.
std::string BoardFailureText(const Radio& radio);

}  // namespace mirelkan::front
