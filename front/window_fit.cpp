#include "front/window_fit.h"

#include <algorithm>
#include <cmath>

#include "front/plate_places.h"

namespace mirelkan::front {

namespace {

// Rounded down, so that it fits where the exact size would; the slack keeps a scale taken from a
// width from losing a pixel of that very width.
int FloorPixels(double length) { return static_cast<int>(std::floor(length + 1e-6)); }

// The largest scale, at most the largest given, at which the plate fits into the room.
double ScaleToFit(double width, double height, double largest) {
    return std::clamp(std::min(width / PlateWidth, height / PlateHeight), 0.0, largest);
}

int Placed(double wanted, int low, int high) {
    return std::clamp(static_cast<int>(std::lround(wanted)), low, std::max(low, high));
}

}  // namespace

WindowFit FitWindow(const Area& room, const Frame& frame, double monitorScale) {
    const int framingWidth = frame.left + frame.right;
    const int framingHeight = frame.top + frame.bottom;
    const double scale =
        ScaleToFit(room.width - framingWidth, room.height - framingHeight, monitorScale);
    const int clientWidth = FloorPixels(PlateWidth * scale);
    const int clientHeight = FloorPixels(PlateHeight * scale);
    return {Placed(WindowLeft * monitorScale, room.left,
                   room.left + room.width - clientWidth - framingWidth),
            Placed(WindowTop * monitorScale, room.top,
                   room.top + room.height - clientHeight - framingHeight),
            clientWidth, clientHeight, scale};
}

}  // namespace mirelkan::front
