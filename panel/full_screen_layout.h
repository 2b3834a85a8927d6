#pragma once

class QWidget;

namespace mirelkan {

// Full screen, lays the panel's controls out in the front's full-screen face for the window's
// size and its screen's resolution, with the faceplate drawn around them; again at every resize.
void ArrangeFullScreen(QWidget& form);

// Full screen, the preset keys' names at one size: the largest at which every name fits whole,
// or the least there is, for all of them; and the keys laid out again when the first name comes
// or the last goes. Again whenever a name changes.
void ShareNameSize(QWidget& form);

// Windowed again: shows what the full-screen face hid and takes away what it drew. Giving the
// controls back their places and fonts on the plate is the caller's.
void PutAwayFullScreen(QWidget& form);

}  // namespace mirelkan
