#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "front/face_inks.h"
#include "win32/car_face_sheet.h"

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
inline constexpr int ExportStationsId = 1003;
inline constexpr int ImportStationsId = 1004;

// What the box was closed with: OK, or one of its buttons for the station files.
enum class InformationChoice { Ok, ExportStations, ImportStations };

// Modal, with the information icon, the text as plain text, OK, "Export stations..." and
// "Import stations...", and the licences in details that a button shows, as the Linux box has
// them.
InformationChoice ShowInformationBox(HWND owner, std::uint32_t adaptersAttachedNow,
                                     const std::string& boardFailure);

// Over the full-screen face: the box as a sheet of the car face over the panel's screen, in the
// face it wears, the licences in its details, closed by "i" too; shown, for RunSheet to run. The
// station files' dialogs are the desktop's: the sheet offers them not.
std::unique_ptr<CarFaceSheet> InformationSheet(HWND owner, front::PanelFace face,
                                               std::uint32_t adaptersAttachedNow,
                                               const std::string& boardFailure);

}  // namespace mirelkan::win32
