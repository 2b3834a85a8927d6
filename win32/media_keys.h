#pragma once

#include <windows.h>

#include <optional>

#include "front/keyboard_keys.h"

namespace mirelkan::win32 {

// A media key while the window has the focus, as WM_APPCOMMAND's command, and what the front's
// table has it do: a held key does it once for every command it repeats.
std::optional<front::PanelAction> ActionOfAppCommand(int command);

// Takes play/pause, stop, next and previous for the window wherever the focus is, each where no
// other program holds it already; they arrive as WM_HOTKEY.
void RegisterMediaHotKeys(HWND window);
void UnregisterMediaHotKeys(HWND window);
// What a WM_HOTKEY of these does; nothing for another hot key.
std::optional<front::PanelAction> ActionOfHotKey(WPARAM id);

}  // namespace mirelkan::win32
