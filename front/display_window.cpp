#include "front/display_window.h"

#include "radio/radio.h"

namespace mirelkan::front {

namespace {

// "P3". Appended, not concatenated: GCC 12 warns wrongly of an overlap in "P" + text.
std::string KeyName(int key) {
    std::string name = "P";
    name += std::to_string(key);
    return name;
}

}  // namespace

DisplayWindow DisplayWindowOf(const Radio& radio) {
    DisplayWindow window;
    window.litKey = radio.LitPresetKey();
    const bool missing = radio.BoardMissing();
    if (radio.Muted()) window.mute = "MUTE";
    if (radio.MemoryArmed()) window.memory = "MEMORY";
    if (window.litKey && !missing) window.preset = KeyName(*window.litKey);
    if (missing) window.boardMissing = "NO TUNER";
    return window;
}

std::string StoredNotice(int key) { return KeyName(key) + "\nSTORED"; }

}  // namespace mirelkan::front
