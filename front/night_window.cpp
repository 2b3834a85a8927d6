/*
 * Converts between clock texts and minutes of the day, and tests a minute against a window.
 * NightWindowOf builds on MinuteOfDay, which builds on TwoDigits, and a failure at the bottom
 * comes up as nothing at each level.
 */
#include "front/night_window.h"

namespace mirelkan {

namespace {

bool IsMinuteOfDay(int minute) { return minute >= 0 && minute < MinutesPerDay; }

std::optional<int> TwoDigits(std::string_view text) {
    // Both characters must be digits, so "+7" and " 7" are refused as well as "7".
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
        return std::nullopt;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

}  // namespace

bool InNightWindow(const NightWindow& window, int minuteOfDay) {
    if (window.from <= window.to) return minuteOfDay >= window.from && minuteOfDay < window.to;
    // Across midnight either half will do: for 1140 to 420, minute 1380 passes the first test, 60
    // the second and 720 neither.
    return minuteOfDay >= window.from || minuteOfDay < window.to;
}

std::optional<int> MinuteOfDay(std::string_view text) {
    if (text.size() != 5 || text[2] != ':') return std::nullopt;
    const std::optional<int> hours = TwoDigits(text.substr(0, 2));
    const std::optional<int> minutes = TwoDigits(text.substr(3, 2));
    if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
    return *hours * 60 + *minutes;
}

std::string ClockText(int minuteOfDay) {
    // A minute outside the day is written "00:00"; within it, hours and minutes stay below 100, as
    // the two-character digits needs.
    const int minute = IsMinuteOfDay(minuteOfDay) ? minuteOfDay : 0;
    const auto digits = [](int value) {
        return std::string{static_cast<char>('0' + value / 10),
                           static_cast<char>('0' + value % 10)};
    };
    return digits(minute / 60) + ":" + digits(minute % 60);
}

std::optional<NightWindow> NightWindowOf(std::string_view from, std::string_view to) {
    const std::optional<int> start = MinuteOfDay(from);
    const std::optional<int> end = MinuteOfDay(to);
    if (!start || !end || *start == *end) return std::nullopt;
    return NightWindow{*start, *end};
}

}  // namespace mirelkan
