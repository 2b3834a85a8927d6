#pragma once

#include <algorithm>

#include "front/face_inks.h"

namespace mirelkan::front {

// A box over the full-screen face is a sheet of the car face, measured in the screen's
// millimetres, or in those of a 7" 800x480 panel, the least dense a car PC has, where the screen
// tells fewer (a desktop's 96 dpi, an Xvfb's 100).
inline constexpr double LeastSheetPixelsPerMm = 5.25;

constexpr double SheetPixelsPerMm(double screenPixelsPerMm) {
    return std::max(screenPixelsPerMm, LeastSheetPixelsPerMm);
}

// A sheet by night: near black, its text in the captions' amber, its keys a shade above the
// ground; an icon is multiplied by a dim amber, so that its white goes and its shape stays.
struct SheetInks {
    Rgb ground, key, keyEdge, text, thumb, iconTint;
};

inline constexpr SheetInks NightSheetInks{
    .ground = {0x14, 0x10, 0x0c},
    .key = {0x26, 0x1d, 0x14},
    .keyEdge = {0x3a, 0x2c, 0x1c},
    .text = NightInks.caption,
    .thumb = NightInks.dimmed,
    .iconTint = {0x6f, 0x45, 0x18},
};

}  // namespace mirelkan::front
