#pragma once

#include <QString>
#include <vector>

#include "stations/station_list.h"

class QWidget;

namespace mirelkan {

class Radio;

// The "i" box's "Export stations..." and "Import stations...", through the desktop's own file
// dialog. Both work on the radio's station memory, whose keys and names the panel shows at once.
// A file that cannot be used changes nothing and throws its reason, for the panel's handler.

// Writes the presets to the file chosen: CSV when its name ends in ".csv" (or the CSV filter is
// chosen), the radio program's format otherwise.
void ExportStationsByDialog(QWidget& parent, Radio& radio);

// Reads the file chosen whole, lets a list longer than the keys be chosen from, then keeps the
// presets there in the undo file and sets all eight keys; tells where the undo file is.
void ImportStationsByDialog(QWidget& parent, Radio& radio);

// The choice from a longer list: up to eight of its stations, the first eight ticked to begin
// with. Their numbers from 1 in the list's order, or none when the choice was cancelled.
std::vector<int> PickStations(QWidget& parent, const StationList& list);

}  // namespace mirelkan
