#pragma once

#include <optional>
#include <string>

#include "front/display_window.h"

namespace mirelkan {
class Radio;
}

namespace mirelkan::front {

// Everything the faceplate shows of the radio as it is now, for a view to render as it stands.
struct FaceplateState {
    // The frequency display ("FM 105.0"), the word readout and the raw readout; nothing where the
    // radio has not written them yet, and the view keeps what it shows there.
    std::optional<std::string> frequency;
    std::optional<std::string> word;
    std::optional<std::string> raw;
    std::string adapterCount;  // the adapters counted, in decimal
    bool muted = false;        // MUTE down; the frequency and the name dimmed
    bool memoryArmed = false;  // MEMORY down
    // The lit preset's name: under the frequency, or full screen on its key.
    std::string stationName;
    DisplayWindow display;

    bool operator==(const FaceplateState&) const = default;
};

FaceplateState FaceplateStateOf(const Radio& radio);

}  // namespace mirelkan::front
