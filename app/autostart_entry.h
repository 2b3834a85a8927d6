#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace mirelkan {

// An XDG autostart entry that starts the panel when the user's session starts: a car PC boots
// straight into its radio.
struct AutostartPanel {
    std::filesystem::path program;
    bool fullscreen = false;
    // libftdi's description of the one adapter to drive, as given on the command line.
    std::optional<std::string> device;
};

// A text the entry cannot hold: a desktop entry's line has no room for control characters.
class AutostartEntryError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The entry's text. Its Exec line starts the program with those options, each argument quoted
// and escaped as the Desktop Entry format asks, so that a serial number with blanks, quotes or
// "%" comes back to the program as it was given.
std::string AutostartEntryText(const AutostartPanel& panel);

}  // namespace mirelkan
