#pragma once

#include <windows.h>

namespace mirelkan::win32 {

// Makes a key held down with the mouse click again and again, as a radio's tuning keys do: first
// after a delay, then at a steady pace, while the pointer stays on it. Letting go clicks once
// more, as any click does.
void RepeatWhileHeld(HWND key);

}  // namespace mirelkan::win32
