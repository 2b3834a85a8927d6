#pragma once

#include <windows.h>

#include "front/plate_places.h"
#include "front/window_fit.h"

namespace mirelkan::win32 {

// The panel at 96 dpi: its plate, which is the window's client area, and where its window's
// frame opens on the screen. Both scale with the monitor's resolution.
inline constexpr SIZE PlateSize{front::PlateWidth, front::PlateHeight};
inline constexpr POINT WindowPosition{front::WindowLeft, front::WindowTop};

// Where the panel's window goes: its frame's top-left corner, the size of its client area, and
// the scale of the plate in it (the monitor's, or less where that does not fit).
struct WindowFit {
    POINT position;
    SIZE clientSize;
    double scale;
};

// front::FitWindow on the monitor's work area, in Windows' terms. The frame is the width of each
// edge of the window around its client area.
WindowFit FitWindow(const RECT& workArea, const RECT& frame, double monitorScale);

}  // namespace mirelkan::win32
