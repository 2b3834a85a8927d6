#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace mirelkan::win32 {

// The "i" key's box: the program's version, the FTDI adapters attached now, the adapter driven,
// the registry key of the station memory and the faces embedded in the program.
std::wstring InformationText(std::uint32_t adaptersAttachedNow);

// Modal, with the information icon, the text as plain text.
void ShowInformationBox(HWND owner, std::uint32_t adaptersAttachedNow);

}  // namespace mirelkan::win32
