#pragma once

#include <QPoint>
#include <QSize>

namespace mirelkan {

// The panel at 96 dpi: the size of its plate, which is the window's client area, and the place
// where its window opens. On a screen of another resolution Qt scales both with the screen.
inline constexpr QSize PlateSize(837, 320);
inline constexpr QPoint WindowPosition(235, 140);

}  // namespace mirelkan
