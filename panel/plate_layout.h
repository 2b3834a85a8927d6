#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace mirelkan {

// The faceplate at 96 dpi: the size of its plate, which is the window's client area, the place
// where its window opens, and where each control lies. The form puts its controls here and the
// faceplate art is drawn around the same rectangles, so the two never part. On a screen of
// another resolution Qt scales them all with the screen.
inline constexpr QSize PlateSize(837, 320);
inline constexpr QPoint WindowPosition(235, 140);

// The latching keys and "i", stacked below the display window at the right.
inline constexpr QRect MuteKeyPlace(698, 136, 109, 52);         // SpeedButton2
inline constexpr QRect MemoryKeyPlace(698, 188, 109, 52);       // SpeedButton1
inline constexpr QRect InformationKeyPlace(698, 244, 109, 52);  // BitBtn13

// The step keys at the left, two by two.
inline constexpr QRect DownOneMhzKeyPlace(19, 165, 75, 61);  // BitBtn5, "<< 1 MHz"
inline constexpr QRect UpOneMhzKeyPlace(94, 165, 75, 61);    // BitBtn4, "1 MHz >>"
inline constexpr QRect DownTenthKeyPlace(19, 239, 75, 61);   // BitBtn2, "<< 0,5 MHz"
inline constexpr QRect UpTenthKeyPlace(94, 239, 75, 61);     // BitBtn3, "0,5 MHz >>"

// Preset keys "1" to "8" in two rows of four; the third column is a pixel wider.
inline constexpr std::array<QRect, 8> PresetKeyPlaces{
    QRect(195, 75, 125, 107),  QRect(320, 75, 125, 107),  QRect(445, 75, 126, 107),
    QRect(571, 75, 125, 107),  QRect(195, 183, 125, 111), QRect(320, 183, 125, 111),
    QRect(445, 183, 126, 111), QRect(571, 183, 125, 111)};

// The black readout panel (Panel1) and, inside it, its four labels.
inline constexpr QRect ReadoutPanelPlace(15, 16, 162, 139);
inline constexpr QRect FrequencyDisplayPlace(2, 27, 158, 50);  // Label2
inline constexpr QRect WordReadoutPlace(9, 103, 145, 15);      // Label1
inline constexpr QRect RawReadoutPlace(53, 121, 55, 12);       // Label4
inline constexpr QRect AdapterCountPlace(142, 9, 9, 13);       // Label3

// The lines of the display window above MUTE: MUTE, MEMORY and the lit preset key.
inline constexpr QRect MuteIndicatorPlace(702, 24, 101, 24);    // Label5
inline constexpr QRect MemoryIndicatorPlace(702, 48, 101, 24);  // Label6
inline constexpr QRect PresetIndicatorPlace(702, 74, 101, 46);  // Label7

}  // namespace mirelkan
