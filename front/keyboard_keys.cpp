/*
 * Holds two tables: the keys that press a control of the faceplate, and the keys whose action no
 * control does by itself. ControlOfKey and ActionOfKey search them for a key, and KeyDescription
 * turns a control's binding into its tooltip text. No key stands in both tables, so it makes no
 * difference which is asked first. The control bindings are built on first use and then kept,
 * because their preset entries take their numbers from the plate's control table.
 */
#include "front/keyboard_keys.h"

#include <array>
#include <vector>

#include "front/plate_controls.h"
#include "radio/preset_keys.h"

namespace mirelkan::front {

namespace {

using Kind = ControlName::Kind;
using Named = KeyboardKey::Named;

// Left stands here with Ctrl and in DownTenth without it; the flag is part of the comparison, so
// the two presses stay apart.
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

// The preset keys "1" to "8" after the others, each on its digit and its function key.
std::vector<KeyBinding> MadeBindings() {
    // A binding holds only a span of its keys, which is why the key lists are constants at
    // namespace scope and not temporaries.
    std::vector<KeyBinding> bindings{
        {{Kind::BitBtn, 5}, "1 MHz down", DownOneMhz},
        {{Kind::BitBtn, 4}, "1 MHz up", UpOneMhz},
        {{Kind::BitBtn, 2}, "0,1 MHz down", DownTenth},
        {{Kind::BitBtn, 3}, "0,1 MHz up", UpTenth},
        {{Kind::SpeedButton, 2}, "Sound off, or on again", Mute},
        {{Kind::SpeedButton, 1}, "Store the station in the next preset key pressed", Memory},
        {{Kind::BitBtn, 13},
         "Information: version, adapters, station memory, licences",
         Information},
    };
    // Static because a binding keeps just a pointer to its text: the strings have to outlive this
    // call, as long as the bindings are in use.
    static const std::array<std::string, PresetKeyCount> does = [] {
        std::array<std::string, PresetKeyCount> texts;
        for (int key = 1; key <= PresetKeyCount; ++key)
            texts[key - 1] = "Tune to preset " + std::to_string(key) +
                             ", or store the station there after MEMORY";
        return texts;
    }();
    // Keys count from 1 and both arrays from 0: preset key 3 takes does[2] and Presets[2], that
    // is, the digit 3 and F3. Presets has eight rows, so a larger PresetKeyCount would need more
    // of them.
    for (int key = 1; key <= PresetKeyCount; ++key)
        bindings.push_back({{Kind::BitBtn, NumberInName(PresetKeyControl(key).name)},
                            does[key - 1].c_str(),
                            Presets[key - 1]});
    return bindings;
}

using Action = PanelAction;

// The last value tells whether a held key acts again. It is true for the window's keys and the two
// seek keys, and false for the other media keys.
constexpr ActionBinding Actions[] = {
    {{0, Named::F11}, Action::ToggleFullScreen, true},
    {{0, Named::Escape}, Action::LeaveFullScreen, true},
    // N, for night: a key no control of the panel uses.
    {{'N'}, Action::ToggleNight, true},
    {{0, Named::PlayPause}, Action::PressMute, false},
    {{0, Named::Play}, Action::PressMute, false},
    {{0, Named::VolumeMute}, Action::PressMute, false},
    {{0, Named::Pause}, Action::Mute, false},
    {{0, Named::Stop}, Action::Mute, false},
    {{0, Named::NextTrack}, Action::NextPreset, false},
    {{0, Named::PreviousTrack}, Action::PreviousPreset, false},
    // A media key held down is one press, not a run of them; a seek key held goes on tuning, as
    // a car radio's does.
    {{0, Named::FastForward}, Action::SeekUp, true},
    {{0, Named::Rewind}, Action::SeekDown, true},
};

// "Ctrl+Left", "PgDown", "F3", "M": as the desktops write keys in their menus. Appended, not
// concatenated: GCC 12 warns wrongly of an overlap in "F" + character.
std::string KeyName(const KeyboardKey& key) {
    std::string name = key.control ? "Ctrl+" : "";
    // The keys with a name of their own return at once; only None and Function leave the switch,
    // to have their character appended.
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
            // The number follows from the character: {'3', Function} becomes "F", then "F3".
            name += 'F';
            break;
        case Named::F11:
            return name + "F11";
        case Named::Escape:
            return name + "Esc";
        case Named::PlayPause:
            return name + "Play/Pause";
        case Named::Play:
            return name + "Play";
        case Named::Pause:
            return name + "Pause";
        case Named::Stop:
            return name + "Stop";
        case Named::VolumeMute:
            return name + "Mute";
        case Named::NextTrack:
            return name + "Next";
        case Named::PreviousTrack:
            return name + "Previous";
        case Named::FastForward:
            return name + "Forward";
        case Named::Rewind:
            return name + "Rewind";
    }
    name += key.character;
    return name;
}

}  // namespace

std::span<const KeyBinding> KeyBindings() {
    // Built once, at the first call, so the spans handed out stay valid until the program ends.
    static const std::vector<KeyBinding> bindings = MadeBindings();
    return bindings;
}

std::string KeyDescription(std::string_view control) {
    for (const KeyBinding& binding : KeyBindings()) {
        if (NameOf(binding.control) != control) continue;
        std::string description = std::string(binding.does) + ":";
        // A space before the first key and " or " before each later one: "1 MHz down: PgDown or
        // Ctrl+Left".
        const char* separator = " ";
        for (const KeyboardKey& key : binding.keys) {
            description += separator + KeyName(key);
            separator = " or ";
        }
        return description;
    }
    return {};
}

// The whole key must match, Ctrl included: M presses MUTE, while Ctrl+M finds nothing.
std::optional<ControlName> ControlOfKey(const KeyboardKey& key) {
    for (const KeyBinding& binding : KeyBindings())
        for (const KeyboardKey& bound : binding.keys)
            if (bound == key) return binding.control;
    return std::nullopt;
}

std::string NameOf(ControlName control) {
    // The inverse of splitting a name into kind and number, {BitBtn, 5} giving "BitBtn5";
    // KeyDescription relies on it to match a control by name.
    return (control.kind == ControlName::Kind::BitBtn ? "BitBtn" : "SpeedButton") +
           std::to_string(control.number);
}

std::span<const ActionBinding> ActionBindings() { return Actions; }

// Compares as ControlOfKey does, so N with Ctrl is no action.
std::optional<PanelAction> ActionOfKey(const KeyboardKey& key) {
    for (const ActionBinding& binding : Actions)
        if (binding.key == key) return binding.action;
    return std::nullopt;
}

}  // namespace mirelkan::front
