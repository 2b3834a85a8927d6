#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace mirelkan::win32 {

// The "i" key's box: the program's version, the FTDI adapters attached now, the adapter driven,
// the registry key of the station memory and the faces embedded in the program.
std::wstring InformationText(std::uint32_t adaptersAttachedNow,
                             const std::string& boardFailure = {});

// The box's details: the program's licence and the embedded faces' licence texts, which the
// program carries as resources.
std::wstring LicenceDetails();

// The box's controls, for whoever drives it: the button that shows and hides the details, and
// the read-only text that holds them.
inline constexpr int DetailsButtonId = 1001;
inline constexpr int DetailsTextId = 1002;

// Modal, with the information icon, the text as plain text, OK, and the licences in details
// that a button shows, as the Linux box has them.
void ShowInformationBox(HWND owner, std::uint32_t adaptersAttachedNow,
                        const std::string& boardFailure);

}  // namespace mirelkan::win32
