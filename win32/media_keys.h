#pragma once

#include <windows.h>

#include <optional>

namespace mirelkan::win32 {

// What the keyboard's media keys, and a steering-wheel interface that sends them, do to the radio.
enum class MediaAction {
    PlayPause,  // MUTE pressed: the sound off, or on again
    Pause,      // muted
    Next,       // the next preset key holding a station
    Previous,   // the previous one
    SeekUp,     // 0,1 MHz up
    SeekDown,   // 0,1 MHz down
};

// A media key while the window has the focus, as WM_APPCOMMAND's command: play/pause, play and
// the mute key toggle MUTE; pause and stop mute; next and previous track; fast forward and rewind
// (a steering wheel's seek keys) tune, once for every command a held key repeats.
std::optional<MediaAction> ActionOfAppCommand(int command);

// Takes play/pause, stop, next and previous for the window wherever the focus is, each where no
// other program holds it already; they arrive as WM_HOTKEY.
void RegisterMediaHotKeys(HWND window);
void UnregisterMediaHotKeys(HWND window);
// What a WM_HOTKEY of these does; nothing for another hot key.
std::optional<MediaAction> ActionOfHotKey(WPARAM id);

}  // namespace mirelkan::win32
