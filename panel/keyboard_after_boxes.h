#pragma once

class QWidget;

namespace mirelkan {

// Gives the panel's window the keyboard again whenever a box over it closes (the "i" box, an
// error box, any dialog). A window manager or a compositor hands the focus back itself; a car
// PC's bare X leaves it on the root window, where every key, media key and steering-wheel key
// would go dead until the screen is tapped.
void KeepKeyboardAfterBoxes(QWidget& form);

}  // namespace mirelkan
