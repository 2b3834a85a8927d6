#pragma once

#include <windows.h>

#include <optional>

namespace mirelkan::win32 {

// The control a keyboard key presses while the window is active: 1 to 8 the preset keys, Left
// and Right the 0,1 MHz steps, Page Down and Page Up or Ctrl+Left and Ctrl+Right the 1 MHz steps,
// M MUTE, S MEMORY, I the "i" key. Nothing for any other key.
std::optional<int> ControlOfKey(UINT virtualKey, bool control);

// Whether holding the keyboard key down presses the control again and again: the step keys
// repeat, as a radio's tuning keys do; the others are pressed once.
bool RepeatsWhileHeld(int control);

}  // namespace mirelkan::win32
