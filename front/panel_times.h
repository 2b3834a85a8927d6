#pragma once

#include <chrono>

namespace mirelkan::front {

// How long a front panel waits on a finger and on the driver; tests shorten them.
struct PanelTimes {
    // A preset key held this long stores the station; "i" held this long leaves the full screen,
    // or fills it.
    std::chrono::milliseconds hold{1500};
    // Full screen, MEMORY left armed this long without a preset key comes up again.
    std::chrono::milliseconds memoryDisarm{10'000};
    // A notice in the display window ("P3 STORED", "EMPTY") stays this long.
    std::chrono::milliseconds notice{3000};
    // Following a window of the day, the night face is checked against the clock this often.
    std::chrono::milliseconds nightCheck{30'000};
    // Full screen, the mouse pointer shown by a move hides again after this long still.
    std::chrono::milliseconds pointerStill{3000};
};

// A tuning key held down clicks again after this delay, then at this pace, as a radio's do.
inline constexpr std::chrono::milliseconds RepeatDelay{300};
inline constexpr std::chrono::milliseconds RepeatInterval{100};

}  // namespace mirelkan::front
