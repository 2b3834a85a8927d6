#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mirelkan::front {

// A control of the panel by its name: BitBtn5 is {BitBtn, 5}.
struct ControlName {
    enum class Kind { BitBtn, SpeedButton };
    Kind kind;
    int number;
    bool operator==(const ControlName&) const = default;
};

// A keyboard key as a panel takes it: a digit or letter, or one of the named keys, with Ctrl or
// without.
struct KeyboardKey {
    // Function is a function key, numbered by its character: F3 is {'3', Function}.
    enum class Named { None, Left, Right, PageUp, PageDown, Function };
    char character = 0;  // '1' to '8', 'M', ...; 0 for the other named keys
    Named named = Named::None;
    bool control = false;
    bool operator==(const KeyboardKey&) const = default;
};

// The keyboard keys that press a control while the panel's window is active, and what pressing
// it does, for its tooltip.
struct KeyBinding {
    ControlName control;
    const char* does;
    std::span<const KeyboardKey> keys;
};

// Every binding: 1 to 8 and F1 to F8 the preset keys (F1 to F8 as the console radio programs
// take them), Left and Right the 0,1 MHz steps, Page Down and Page Up
// or Ctrl+Left and Ctrl+Right the 1 MHz steps, M MUTE, S MEMORY, I the "i" key.
std::span<const KeyBinding> KeyBindings();

// What pressing the control does and the keys that press it, as its tooltip and a screen reader
// say it: "1 MHz down: PgDown or Ctrl+Left"; empty for a control that no key presses.
std::string KeyDescription(std::string_view control);

// The control's name: "BitBtn5".
std::string NameOf(ControlName control);

// The control a keyboard key presses; nothing for any other key.
std::optional<ControlName> ControlOfKey(const KeyboardKey& key);

}  // namespace mirelkan::front
