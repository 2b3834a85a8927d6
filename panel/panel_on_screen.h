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

// The plate in a window that fills a screen: as large as fits with its aspect ratio kept,
// centred.
QRect FillScreen(const QSize& window);

enum class Showing { Windowed, FullScreen };

// Shows the panel's window on its screen: windowed, fitted to the screen's available area; or
// filling the screen without a frame, the plate centred on black and refitted whenever the
// window's size changes. Positions, sizes and fonts of every control, and the faceplate, scale
// together with the plate.
void ShowPanel(QWidget& form, Showing showing);

}  // namespace mirelkan
