#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirelkan {

inline constexpr int MinutesPerDay = 24 * 60;

// The hours of the night face for a car PC with no light sensor: from the minute of the day it
// comes on to the minute it goes off, by local time, across midnight when it comes on later than
// it goes off ("19:00 07:00").
struct NightWindow {
    int from = 0;
    int to = 0;

    bool operator==(const NightWindow&) const = default;
};

// Whether the minute of the day lies in the window: from its first minute up to, not including,
// its last.
bool InNightWindow(const NightWindow& window, int minuteOfDay);

// The minute of the day a clock reading "HH:MM" names, 00:00 to 23:59; nothing for other text.
std::optional<int> MinuteOfDay(std::string_view text);

// "07:00" for the minute 420.
std::string ClockText(int minuteOfDay);

// The window from two clock readings, nothing when either is none or both are the same minute: a
// window of no length would never be dark, and one of the whole day is "night on".
std::optional<NightWindow> NightWindowOf(std::string_view from, std::string_view to);

}  // namespace mirelkan
