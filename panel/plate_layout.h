#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "radio/plate_places.h"

namespace mirelkan {

// The faceplate's places as Qt takes them. On a screen of another resolution than 96 dpi Qt
// scales them all with the screen.
inline constexpr QSize PlateSize(PlateWidth, PlateHeight);
inline constexpr QPoint WindowPosition(WindowLeft, WindowTop);

constexpr QRect RectOf(const PlatePlace& place) {
    return {place.left, place.top, place.width, place.height};
}

}  // namespace mirelkan
