#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace mirelkan::win32 {

// A modal dialog's template with no controls, for a dialog that lays its own out: the caption,
// the system's dialog face at 8 points, and extra styles (DS_CENTER). Word-aligned, as
// DialogBoxIndirect reads it.
std::vector<WORD> EmptyDialogTemplate(std::wstring_view caption, DWORD styles = 0);

}  // namespace mirelkan::win32
