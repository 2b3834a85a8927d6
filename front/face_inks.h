#pragma once

#include <cstdint>

namespace mirelkan::front {

// The faceplate as it is lit: by day silver keys and a white gloss, by night dark keys, captions
// and display in a low amber and no gloss to dazzle a driver in the dark.
enum class PanelFace { Day, Night };

struct Rgb {
    std::uint8_t red, green, blue;
};

// What the display window and the captions are drawn in.
struct Inks {
    Rgb caption;  // on the keys
    Rgb display;  // the frequency and the display window's indicators
    Rgb dimmed;   // the frequency while the sound is off
    Rgb readout;  // the small readouts below the frequency
    Rgb warning;  // the lit rings, latched keys and "NO TUNER"
};

inline constexpr Inks DayInks{
    .caption = {0x00, 0x00, 0x00},
    .display = {0xc0, 0xc0, 0xc0},
    .dimmed = {0x50, 0x50, 0x50},
    .readout = {0x80, 0x80, 0x80},
    .warning = {0xff, 0x9a, 0x1f},
};

// A warm low light, as a dashboard's at night: bright enough on the dark caps to be read at a
// glance, far from the white of the day face.
inline constexpr Inks NightInks{
    .caption = {0xc0, 0x76, 0x26},
    .display = {0xc0, 0x76, 0x26},
    .dimmed = {0x4a, 0x2e, 0x10},
    .readout = {0x80, 0x50, 0x1e},
    .warning = {0xd8, 0x5a, 0x12},
};

constexpr const Inks& InksFor(PanelFace face) {
    return face == PanelFace::Night ? NightInks : DayInks;
}

}  // namespace mirelkan::front
