#pragma once

#include <array>

namespace mirelkan::front {

// Where a control lies on the faceplate at 96 dpi, in its parent (the plate, or the readout
// panel for its labels).
struct PlatePlace {
    int left, top, width, height;
};

// The faceplate that every front end draws: the size of its plate, which is the window's client
// area, the place where its window opens, and where each control lies. The controls are put
// here and the faceplate art is drawn around the same places, so the two never part.
inline constexpr int PlateWidth = 837;
inline constexpr int PlateHeight = 320;
inline constexpr int WindowLeft = 235;
inline constexpr int WindowTop = 140;

// The latching keys and "i", stacked below the display window at the right.
inline constexpr PlatePlace MuteKeyPlace{698, 136, 109, 52};         // SpeedButton2
inline constexpr PlatePlace MemoryKeyPlace{698, 188, 109, 52};       // SpeedButton1
inline constexpr PlatePlace InformationKeyPlace{698, 244, 109, 52};  // BitBtn13

// The step keys at the left, two by two.
inline constexpr PlatePlace DownOneMhzKeyPlace{19, 165, 75, 61};  // BitBtn5, "<< 1 MHz"
inline constexpr PlatePlace UpOneMhzKeyPlace{94, 165, 75, 61};    // BitBtn4, "1 MHz >>"
inline constexpr PlatePlace DownTenthKeyPlace{19, 239, 75, 61};   // BitBtn2, "<< 0,5 MHz"
inline constexpr PlatePlace UpTenthKeyPlace{94, 239, 75, 61};     // BitBtn3, "0,5 MHz >>"

// Preset keys "1" to "8" in two rows of four; the third column is a pixel wider.
inline constexpr std::array<PlatePlace, 8> PresetKeyPlaces{{{195, 75, 125, 107},
                                                            {320, 75, 125, 107},
                                                            {445, 75, 126, 107},
                                                            {571, 75, 125, 107},
                                                            {195, 183, 125, 111},
                                                            {320, 183, 125, 111},
                                                            {445, 183, 126, 111},
                                                            {571, 183, 125, 111}}};

// The black readout panel (Panel1) and, inside it, its four labels.
inline constexpr PlatePlace ReadoutPanelPlace{15, 16, 162, 139};
inline constexpr PlatePlace FrequencyDisplayPlace{2, 27, 158, 50};  // Label2
inline constexpr PlatePlace WordReadoutPlace{9, 103, 145, 15};      // Label1
inline constexpr PlatePlace RawReadoutPlace{53, 121, 55, 12};       // Label4
inline constexpr PlatePlace AdapterCountPlace{142, 9, 9, 13};       // Label3
// The station's name, between the frequency and the word readout.
inline constexpr PlatePlace StationNamePlace{4, 77, 154, 24};  // Label10

// The lines of the display window above MUTE: MUTE, MEMORY and the lit preset key; and a notice
// ("P3 STORED", "EMPTY") over the whole of its glass.
inline constexpr PlatePlace MuteIndicatorPlace{702, 24, 101, 24};    // Label5
inline constexpr PlatePlace MemoryIndicatorPlace{702, 48, 101, 24};  // Label6
inline constexpr PlatePlace PresetIndicatorPlace{702, 74, 101, 46};  // Label7
inline constexpr PlatePlace NoticePlace{701, 23, 103, 98};           // Label8

// The plate's art that the full screen stretches over its larger face: a run between the
// recesses, top to bottom, where only the grain shows; and the display window's glass above MUTE.
inline constexpr PlatePlace PlainPlatePlace{183, 0, 6, PlateHeight};
inline constexpr PlatePlace PlateGlassPlace{MuteKeyPlace.left, 20, MuteKeyPlace.width,
                                            MuteKeyPlace.top - 32};

}  // namespace mirelkan::front
