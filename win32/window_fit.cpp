#include "win32/window_fit.h"

#include <algorithm>
#include <cmath>

namespace mirelkan::win32 {

namespace {

// Rounded down, so that it fits where the exact size would; the slack keeps a scale taken from a
// width from losing a pixel of that very width.
LONG Down(double length) { return static_cast<LONG>(std::floor(length + 1e-6)); }

LONG Placed(double wanted, LONG low, LONG high) {
    return std::clamp(static_cast<LONG>(std::lround(wanted)), low, std::max(low, high));
}

}  // namespace

WindowFit FitWindow(const RECT& workArea, const RECT& frame, double monitorScale) {
    const LONG framingWidth = frame.left + frame.right;
    const LONG framingHeight = frame.top + frame.bottom;
    const double roomWidth = workArea.right - workArea.left - framingWidth;
    const double roomHeight = workArea.bottom - workArea.top - framingHeight;
    const double scale =
        std::clamp(std::min({monitorScale, roomWidth / PlateSize.cx, roomHeight / PlateSize.cy}),
                   0.0, monitorScale);
    const SIZE client{Down(PlateSize.cx * scale), Down(PlateSize.cy * scale)};
    const POINT position{Placed(WindowPosition.x * monitorScale, workArea.left,
                                workArea.right - client.cx - framingWidth),
                         Placed(WindowPosition.y * monitorScale, workArea.top,
                                workArea.bottom - client.cy - framingHeight)};
    return {position, client, scale};
}

}  // namespace mirelkan::win32
