#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tuner/frequency.h"

namespace mirelkan {

class Radio;

// What the status command reports.
struct RadioStatus {
    std::string display;  // the frequency display's text
    Frequency frequency;
    // Unknown without a panel: the tuner keeps whatever word it was sent last, by whoever.
    std::optional<bool> muted;
    std::uint32_t adapters;
    // No board to send to: the panel keeps the frequency and sends it when the board is back.
    bool boardMissing = false;
    // The name of the preset key that holds the station; empty when there is none.
    std::string name{};
    // The board is on the bus, but this user may not open it.
    bool boardDenied = false;
    // Why the last word or count failed, in the adapter library's words; empty when none did.
    std::string failureReason{};

    bool operator==(const RadioStatus&) const = default;
};

// The radio as its panel shows it; before the display was first written, the text it would show.
RadioStatus StatusOf(const Radio& radio);

// One line each: "display: FM 87.5", "name: Radio Paradise" when the station has a name,
// "frequency: 98200000", "sound: on" or "sound: muted" (none when unknown), "adapters: 1",
// "board: missing" while it is, or "board: present, no access (is the udev rule installed?)"
// while it is closed to this user, and "reason: " with the library's words when a word or a count
// failed.
std::string StatusText(const RadioStatus& status);

}  // namespace mirelkan
