#pragma once

#include <array>
#include <optional>
#include <vector>

#include "front/plate_controls.h"
#include "front/plate_places.h"

namespace mirelkan::front {

// A screen the panel fills: its size in pixels, and how many of them make a millimetre.
struct ScreenShape {
    int width, height;
    double pixelsPerMm;
};

// A control's place in the window (a readout's in the readout panel), and the height of its
// text: the ink of its capitals and digits, in pixels; and where a readout's text stands in its
// place, where it is not where the faceplate has it.
struct FacePlace {
    PlatePlace place;
    int textHeight;
    std::optional<TextAlignment> alignment = std::nullopt;
};

// The faceplate's controls arranged to fill a screen, as a car's radio screen: a top band with
// the step keys flanking the readout, as seek keys flank a radio's display, and the display
// window at the right; below the band the eight preset keys, the largest targets (in one row on a
// bar screen), and at the right MUTE, MEMORY and "i" under the display window. The plate's own
// order stays: down at the left, up at the right, 1 MHz above 0,1 MHz.
struct FullScreenFace {
    PlatePlace readoutPanel;
    FacePlace frequency;
    // The lit preset's station, under the frequency, as wide as the readout panel.
    FacePlace stationName;
    // Small, as on the plate: nobody reads them while driving.
    FacePlace wordReadout, rawReadout, adapterCount;

    // Down 1 MHz, up 1 MHz, down 0,1 MHz, up 0,1 MHz.
    std::array<FacePlace, 4> stepKeys;
    // Keys "1" to "8": the numeral's height; under the numeral, a band for the station's name.
    std::array<FacePlace, 8> presetKeys;
    int nameBand;
    // The name's ink as large as the band allows, and the least it is brought down to, rather
    // than cut, where a long name does not fit.
    int nameHeight;
    int leastNameHeight;

    PlatePlace displayWindow;
    FacePlace muteIndicator, memoryIndicator, presetIndicator, boardMissingIndicator, notice;

    FacePlace muteKey, memoryKey, informationKey;
};

// What a driver has to hit and read, in millimetres.
inline constexpr double LeastTargetMm = 12;
inline constexpr double LeastFrequencyMm = 10;
inline constexpr double LeastTextMm = 4;
// Between a frame (the readout panel, the display window) and what is not its own.
inline constexpr double FrameClearanceMm = 2;
// How far inside its place a flat key (a step key, MUTE) draws its cap.
inline constexpr int FlatCapMargin = 2;

// The face for a landscape screen from 800x480 to 1920x720, bar screens of 1280x400 included;
// named when a preset key has a station's name. Without one the keys keep no band for names, and
// their caps stand in the middle.
FullScreenFace FullScreenFaceOf(const ScreenShape& screen, bool named);

// A control of the faceplate's table, by its name, where the face puts it.
struct PlacedControl {
    const char* name;
    FacePlace at;
};

// Every control of the table where the face puts it, the readout panel with no text of its own.
std::vector<PlacedControl> PlacedControls(const FullScreenFace& face);

}  // namespace mirelkan::front
