#pragma once

#include <functional>

class QWidget;

namespace mirelkan {

// What the keyboard's media keys do while the window is active.
struct MediaKeyActions {
    std::function<void()> playPause;  // also play and mute
    std::function<void()> pause;      // also stop
    std::function<void()> next;
    std::function<void()> previous;
    // The seek keys, forward and rewind, repeating while held.
    std::function<void()> seekForward;
    std::function<void()> seekBackward;
};

void BindMediaKeys(QWidget& window, const MediaKeyActions& actions);

}  // namespace mirelkan
