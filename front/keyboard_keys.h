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
    enum class Named {
        None,
        Left,
        Right,
        PageUp,
        PageDown,
        Function,
        F11,
        Escape,
        // The media keys, which a steering wheel's interface sends too.
        PlayPause,
        Play,
        Pause,
        Stop,
        VolumeMute,
        NextTrack,
        PreviousTrack,
        FastForward,
        Rewind,
    };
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

// What a keyboard key does that no control of the faceplate does by itself.
enum class PanelAction {
    PressMute,         // MUTE pressed: the sound off, or on again
    Mute,              // the sound off
    NextPreset,        // the next preset key holding a station
    PreviousPreset,    // the previous one
    SeekUp,            // 0,1 MHz up
    SeekDown,          // 0,1 MHz down
    ToggleFullScreen,  // from the window to the full screen and back
    LeaveFullScreen,
    ToggleNight,  // the night face on or off by hand
};

// A keyboard key of such an action, and whether a held key acts again and again.
struct ActionBinding {
    KeyboardKey key;
    PanelAction action;
    bool repeats;
};

// F11 the full screen and back, Escape out of it, N the night face; play/pause, play and the mute
// key press MUTE, pause and stop mute, next and previous track go from preset to preset, and fast
// forward and rewind (a steering wheel's seek keys) tune, on and on while held.
std::span<const ActionBinding> ActionBindings();

// The action of a keyboard key; nothing for any other key.
std::optional<PanelAction> ActionOfKey(const KeyboardKey& key);

}  // namespace mirelkan::front
