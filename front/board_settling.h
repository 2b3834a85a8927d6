#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace mirelkan {
class Radio;
}

namespace mirelkan::front {

// How long the bus must be quiet before the board is followed: long enough for the arrivals of
// one reset to come in, short enough that the tuner plays the station again well within a second.
inline constexpr std::chrono::milliseconds QuietBus{400};

// What following the tuner board decides while the bus settles. The view starts its quiet-time
// timer afresh at each change; when it runs out, the radio counts the adapters again and a board
// that arrived, or may have lost power while the system slept, gets the current word once, however
// many times a reset brought it back meanwhile.
class BoardSettling {
public:
    // The adapter arrived (or the system resumed: arrived too, as far as the word goes) or left.
    void Changed(bool arrived) { wantsWord_ = wantsWord_ || arrived; }

    // The bus has been quiet: follows the board. Gives back the line for standard error when that
    // failed, never a box: nobody may be at the screen to dismiss it while driving.
    std::optional<std::string> Settled(Radio& radio);

private:
    bool wantsWord_ = false;
};

}  // namespace mirelkan::front
