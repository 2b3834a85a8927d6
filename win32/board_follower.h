#pragma once

#include <windows.h>

#include "front/board_settling.h"

namespace mirelkan {
class Radio;
}

namespace mirelkan::win32 {

// Keeps the tuner board in step with the radio while the panel runs. Windows tells the window of
// USB devices arriving and leaving, and of the system resuming; once the bus has been quiet for a
// moment after the adapter arrived or left, the radio counts the adapters again, and a board that
// arrived, or that may have lost power while the system slept, is sent the current word. A reset
// brings the board back several times within a fraction of a second: it gets one word.
class BoardFollower {
public:
    // The window's timer that ends the quiet moment.
    static constexpr UINT_PTR SettlingTimer = 0xB0A2;

    // Asks Windows to tell the window of USB devices. Throws std::system_error when it cannot.
    BoardFollower(Radio& radio, HWND window);
    ~BoardFollower();
    BoardFollower(const BoardFollower&) = delete;
    BoardFollower& operator=(const BoardFollower&) = delete;

    // WM_DEVICECHANGE: its event and its data, which came from outside the program.
    void DeviceChanged(WPARAM event, LPARAM data);
    // WM_POWERBROADCAST's event.
    void PowerChanged(WPARAM event);
    // The settling timer has gone off.
    void Settled();

private:
    void Settle(bool arrived);

    Radio& radio_;
    HWND window_;
    HDEVNOTIFY notification_;
    front::BoardSettling settling_;
};

}  // namespace mirelkan::win32
