#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "front/plate_places.h"

namespace mirelkan {

// The faceplate's places as Qt takes them. On a screen of another resolution than 96 dpi Qt
// scales them all with the screen.
inline constexpr QSize PlateSize(front::PlateWidth, front::PlateHeight);
inline constexpr QPoint WindowPosition(front::WindowLeft, front::WindowTop);

constexpr QRect RectOf(const front::PlatePlace& place) {
    return {place.left, place.top, place.width, place.height};
}

}  // namespace mirelkan
