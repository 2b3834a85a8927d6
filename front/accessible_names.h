#pragma once

#include <string>
#include <string_view>

#include "tuner/frequency.h"

namespace mirelkan {
class Radio;
}

namespace mirelkan::front {

struct PlateControl;

// What a screen reader is told a control of the faceplate is, in the radio's words, for the
// radio as it is now: a key what it does or holds ("Preset 3, Radio Paradise, 87.5 MHz",
// "Preset 5, empty", "Down 0.1 MHz", "Mute"), a readout what it is and what it shows
// ("Frequency, FM 98.2", "Boards attached, 0"); a dark line of the display window has none. The
// captions drawn stay as they are: this is what assistive technology reads in their place.
std::string AccessibleName(const PlateControl& control, const Radio& radio);

// The notice over the display window as a screen reader is told it: "Display window, P3 STORED".
std::string AccessibleNotice(std::string_view notice);

// The station a synthesiser frequency receives, in megahertz with no more decimals than it
// needs: "87.5 MHz", "93.05 MHz".
std::string StationMegahertz(Frequency frequency);

}  // namespace mirelkan::front
