#pragma once

class QMessageBox;
class QScreen;

namespace mirelkan {

// A box over the full-screen face as part of the car face: a sheet over the whole screen with no
// frame of a desktop's window (a kiosk compositor would give it Qt's own title bar), its text at
// least 4 mm high and scrolled where the screen is too short for it, by a finger's or the mouse's
// drag over it too, its keys at least 12 mm, and closed by a tap anywhere on it that is not one
// of its keys or a scroll bar, or by the key that opened it (none: 0). Given before the box is
// shown; its night dimming is the box's own.
void DressForTheCarFace(QMessageBox& box, const QScreen& screen, int openingKey);

}  // namespace mirelkan
