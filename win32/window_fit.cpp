/*
 * Translates between Windows' rectangles and front::FitWindow, which does the fitting. The work
 * area goes in as position and size, the frame as four edge widths.
 */
#include "win32/window_fit.h"

namespace mirelkan::win32 {

WindowFit FitWindow(const RECT& workArea, const RECT& frame, double monitorScale) {
    const front::WindowFit fit =
        front::FitWindow({workArea.left, workArea.top, workArea.right - workArea.left,
                          workArea.bottom - workArea.top},
                         {frame.left, frame.top, frame.right, frame.bottom}, monitorScale);
    return {{fit.left, fit.top}, {fit.clientWidth, fit.clientHeight}, fit.scale};
}

}  // namespace mirelkan::win32
