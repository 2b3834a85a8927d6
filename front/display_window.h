#pragma once

#include <optional>
#include <string>

namespace mirelkan {
class Radio;
}

namespace mirelkan::front {

// What the faceplate's display window above MUTE shows, as a car radio shows it there, for the
// radio as it is now; an empty text is a line left dark.
struct DisplayWindow {
    std::string mute;    // "MUTE" while the sound is off
    std::string memory;  // "MEMORY" while MEMORY is armed
    // "P3": the preset key that holds the station tuned, the lowest such key.
    std::string preset;
    // "NO TUNER", in the preset's place, while the tuner board is missing: it matters more.
    std::string boardMissing;
    // The key whose ring glows, the board there or not.
    std::optional<int> litKey;

    bool operator==(const DisplayWindow&) const = default;
};

DisplayWindow DisplayWindowOf(const Radio& radio);

// The notice over the display window while a held preset key stores the station: "P3\nSTORED".
std::string StoredNotice(int key);

}  // namespace mirelkan::front
