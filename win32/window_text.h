#pragma once

#include <windows.h>

#include <string>

namespace mirelkan::win32 {

// The text a window shows: a key's caption, a readout's line.
std::wstring WindowText(HWND window);

}  // namespace mirelkan::win32
