#pragma once

#include <functional>
#include <optional>

#include "front/night_window.h"

namespace mirelkan {

class StationMemory;

// Whether the panel wears its night face: set by hand, or following a window of the day. Kept in
// the station memory beside the presets: "Night" holds "1" or "0", the face chosen by hand, and
// "NightAuto" the window as "19:00 07:00", empty while the face is chosen by hand.
class NightFace {
public:
    // The minute of the day by local time, 0 to 1439.
    using Clock = std::function<int()>;

    NightFace(const StationMemory& memory, Clock clock);

    // Takes the setting the store keeps. A stored text that is neither is read as the day face
    // chosen by hand. Throws StoreError when the store cannot be read.
    void Load();

    // Chosen by hand: on or off from now on, following no window. Throws StoreError when the
    // store cannot keep it; the face worn stays as it was then.
    void SetOn(bool on);
    // Dark from now on while the clock is in the window.
    void Follow(NightWindow window);
    // The other face than the one worn now, chosen by hand.
    void Toggle() { SetOn(!Dark()); }

    // Whether the night face is worn at this minute.
    bool Dark() const;
    bool ChosenOn() const { return on_; }
    const std::optional<NightWindow>& Window() const { return window_; }

    // Told after every change the setting makes; the clock's passing is for the watcher to check.
    void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }

private:
    void Keep(bool on, const std::optional<NightWindow>& window);

    const StationMemory& memory_;
    Clock clock_;
    bool on_ = false;
    std::optional<NightWindow> window_;
    std::function<void()> changed_;
};

// The minute of the day by the computer's local time.
int LocalMinuteOfDay();

}  // namespace mirelkan
