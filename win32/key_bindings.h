#pragma once

#include <windows.h>

#include <optional>

#include "front/keyboard_keys.h"

namespace mirelkan::win32 {

// The control a keyboard key presses while the window is active, by the front's table
// (front::KeyBindings); nothing for any other key.
std::optional<int> ControlOfKey(UINT virtualKey, bool control);

// The action of the front's table that a keyboard key does (F11, Escape, N); nothing for any
// other key.
std::optional<front::PanelAction> ActionOfKey(UINT virtualKey, bool control);

// Whether holding the keyboard key down presses the control again and again: the step keys
// repeat, as a radio's tuning keys do; the others are pressed once.
bool RepeatsWhileHeld(int control);

}  // namespace mirelkan::win32
