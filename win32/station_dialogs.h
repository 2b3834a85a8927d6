#pragma once

#include <windows.h>

#include <vector>

#include "stations/station_list.h"

namespace mirelkan {
class Radio;
}

namespace mirelkan::win32 {

// The "i" box's "Export stations..." and "Import stations...", through the system's own file
// dialogs, on the radio's station memory, whose keys and names the panel shows at once. A file
// that cannot be used changes nothing and throws its reason, for the panel's handler.

// Writes the presets to the file chosen: CSV when its name ends in ".csv" (or the CSV filter is
// chosen), the radio program's format otherwise.
void ExportStationsByDialog(HWND owner, Radio& radio);

// Reads the file chosen whole, lets a list longer than the keys be chosen from, then keeps the
// presets there in the undo file and sets all eight keys; tells where the undo file is.
void ImportStationsByDialog(HWND owner, Radio& radio);

// The choice from a longer list, as a list of its stations of which one to eight are selected,
// the first eight to begin with. Their numbers from 1 in the list's order, or none when the
// choice was cancelled.
std::vector<int> PickStations(HWND owner, const StationList& list);

// The picker's list, for whoever drives it.
inline constexpr int PickerListId = 1101;

}  // namespace mirelkan::win32
