#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "panel/plate_layout.h"

class QWidget;

namespace mirelkan {

// Where the panel's window goes on a screen: its frame's top-left corner, and the size of its
// client area, which holds the plate at that size.
struct WindowFit {
    QPoint position;
    QSize clientSize;
    bool operator==(const WindowFit&) const = default;
};

// At its own place and size where the framed window fits in the screen's available area; moved
// the least that puts it wholly inside where only its size fits; and scaled down in proportion,
// as large as fits, where even its size does not.
WindowFit FitWindow(const QRect& available, const QMargins& frame);

enum class Showing { Windowed, FullScreen };

// Sets the panel's window up to be shown on its screen, and keeps it so: windowed, fitted to the
// screen's available area, where positions, sizes and fonts of every control, and the faceplate,
// scale together with the plate; or filling the screen without a frame, in the full-screen face,
// laid out again whenever the window's size changes. Full screen, the window is given the
// screen's size itself, since without a window manager (a car PC's bare X) nobody else does. A
// window manager
// that takes the window out of the full screen, or puts it there, is followed. Called again on a
// shown window, it moves between the two at once.
void PlacePanel(QWidget& form, Showing showing);

// Shows the window as placed and gives it the keyboard, which without a window manager nothing
// else would.
void ShowPanel(QWidget& form);

// From the window to the full screen and back (F11, or holding "i").
void ToggleFullScreen(QWidget& form);
// Back to the window from the full screen (Escape); windowed, nothing.
void LeaveFullScreen(QWidget& form);

}  // namespace mirelkan
