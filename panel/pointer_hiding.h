#pragma once

#include <chrono>

class QWidget;

namespace mirelkan {

// Full screen, the mouse pointer is not drawn over the face: a car's touch screen has no use for
// it. A move of the mouse shows it again, until it has been still this long. A finger's taps,
// which Qt turns into mouse events too, do not show it. Windowed, the pointer is the desktop's.
void HidePointerWhileFullScreen(QWidget& form, std::chrono::milliseconds still);

}  // namespace mirelkan
