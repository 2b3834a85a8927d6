#pragma once

namespace mirelkan::front {

// The sizes of the faces on the faceplate, in pixels at 96 dpi: of the keys' captions, of the
// readouts and of the display window's lines.

// A pixel below the 19 of the narrow face it stands in for: the display face is wider, and at 19
// "0,5 MHz >>" would touch its key's rim.
inline constexpr int StepKeyFontSize = 18;
inline constexpr int PresetKeyFontSize = 64;
inline constexpr int LatchingKeyFontSize = 21;  // MUTE, MEMORY and "i"
inline constexpr int FrequencyDisplayFontSize = 48;
inline constexpr int IndicatorFontSize = 21;
inline constexpr int PresetNumberFontSize = 40;
inline constexpr int NoticeFontSize = 30;
// The window's own face: the word and raw readouts and the adapter count.
inline constexpr int WindowFontSize = 11;
inline constexpr int StationNameFontSize = 19;

}  // namespace mirelkan::front
