#include "front/keyboard_keys.h"

namespace mirelkan::front {

namespace {

using Kind = ControlName::Kind;
using Named = KeyboardKey::Named;

constexpr KeyboardKey DownOneMhz[] = {{0, Named::PageDown, false}, {0, Named::Left, true}};
constexpr KeyboardKey UpOneMhz[] = {{0, Named::PageUp, false}, {0, Named::Right, true}};
constexpr KeyboardKey DownTenth[] = {{0, Named::Left, false}};
constexpr KeyboardKey UpTenth[] = {{0, Named::Right, false}};
constexpr KeyboardKey Mute[] = {{'M'}};
constexpr KeyboardKey Memory[] = {{'S'}};
constexpr KeyboardKey Information[] = {{'I'}};
// Preset key N: the digit N, and the function key N.
constexpr KeyboardKey Presets[][2] = {
    {{'1'}, {'1', Named::Function}}, {{'2'}, {'2', Named::Function}},
    {{'3'}, {'3', Named::Function}}, {{'4'}, {'4', Named::Function}},
    {{'5'}, {'5', Named::Function}}, {{'6'}, {'6', Named::Function}},
    {{'7'}, {'7', Named::Function}}, {{'8'}, {'8', Named::Function}},
};

constexpr KeyBinding Bindings[] = {
    {{Kind::BitBtn, 5}, "1 MHz down", DownOneMhz},
    {{Kind::BitBtn, 4}, "1 MHz up", UpOneMhz},
    {{Kind::BitBtn, 2}, "0,1 MHz down", DownTenth},
    {{Kind::BitBtn, 3}, "0,1 MHz up", UpTenth},
    {{Kind::SpeedButton, 2}, "Sound off, or on again", Mute},
    {{Kind::SpeedButton, 1}, "Store the station in the next preset key pressed", Memory},
    {{Kind::BitBtn, 13}, "Information: version, adapters, station memory, licences", Information},
    // The preset keys "1" to "8", by their BitBtn numbers.
    {{Kind::BitBtn, 1}, "Tune to preset 1, or store the station there after MEMORY", Presets[0]},
    {{Kind::BitBtn, 6}, "Tune to preset 2, or store the station there after MEMORY", Presets[1]},
    {{Kind::BitBtn, 7}, "Tune to preset 3, or store the station there after MEMORY", Presets[2]},
    {{Kind::BitBtn, 8}, "Tune to preset 4, or store the station there after MEMORY", Presets[3]},
    {{Kind::BitBtn, 9}, "Tune to preset 5, or store the station there after MEMORY", Presets[4]},
    {{Kind::BitBtn, 10}, "Tune to preset 6, or store the station there after MEMORY", Presets[5]},
    {{Kind::BitBtn, 11}, "Tune to preset 7, or store the station there after MEMORY", Presets[6]},
    {{Kind::BitBtn, 12}, "Tune to preset 8, or store the station there after MEMORY", Presets[7]},
};

// "Ctrl+Left", "PgDown", "F3", "M": as the desktops write keys in their menus. Appended, not
// concatenated: GCC 12 warns wrongly of an overlap in "F" + character.
std::string KeyName(const KeyboardKey& key) {
    std::string name = key.control ? "Ctrl+" : "";
    switch (key.named) {
        case Named::None:
            break;
        case Named::Left:
            return name + "Left";
        case Named::Right:
            return name + "Right";
        case Named::PageUp:
            return name + "PgUp";
        case Named::PageDown:
            return name + "PgDown";
        case Named::Function:
            name += 'F';
            break;
    }
    name += key.character;
    return name;
}

}  // namespace

std::span<const KeyBinding> KeyBindings() { return Bindings; }

std::string KeyDescription(std::string_view control) {
    for (const KeyBinding& binding : Bindings) {
        if (NameOf(binding.control) != control) continue;
        std::string description = std::string(binding.does) + ":";
        const char* separator = " ";
        for (const KeyboardKey& key : binding.keys) {
            description += separator + KeyName(key);
            separator = " or ";
        }
        return description;
    }
    return {};
}

std::optional<ControlName> ControlOfKey(const KeyboardKey& key) {
    for (const KeyBinding& binding : Bindings)
        for (const KeyboardKey& bound : binding.keys)
            if (bound == key) return binding.control;
    return std::nullopt;
}

std::string NameOf(ControlName control) {
    return (control.kind == ControlName::Kind::BitBtn ? "BitBtn" : "SpeedButton") +
           std::to_string(control.number);
}

}  // namespace mirelkan::front
