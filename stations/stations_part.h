#pragma once

#include "stations/csv_file.h"
#include "stations/preset_stations.h"
#include "stations/radio_file.h"
#include "stations/station_file.h"
#include "stations/station_import.h"
#include "stations/station_raster.h"

namespace mirelkan {

// On Linux the station files' code, with the XML reader, libxml2 and the ICU it brings, is a
// module of its own, stations.so, loaded on the first use of one of these: a start of the
// program, and every command word but export and import, load none of it. The module's entry, by
// this name, gives its functions; the program's own functions of these names call them. What they
// throw passes through as it is thrown (the same libstdc++ on both sides matches it by name).
struct StationsPart {
    decltype(&CsvFileText) csvFileText;
    decltype(&FormatForName) formatForName;
    decltype(&ImportStations) importStations;
    decltype(&ListedHertz) listedHertz;
    decltype(&MegahertzText) megahertzText;
    decltype(&OnRaster) onRaster;
    decltype(&PathFromUtf8) pathFromUtf8;
    decltype(&PlanPresets) planPresets;
    decltype(&PresetStations) presetStations;
    decltype(&RadioFileText) radioFileText;
    decltype(&ReadCsvFile) readCsvFile;
    decltype(&ReadStationFile) readStationFile;
    decltype(&ReadStationText) readStationText;
    decltype(&ReplacePresets) replacePresets;
    decltype(&StationFileText) stationFileText;
    decltype(&StationListText) stationListText;
    decltype(&UndoFileForCurrentUser) undoFileForCurrentUser;
    decltype(&Utf8Name) utf8Name;
    decltype(&WriteStationFile) writeStationFile;
};

inline constexpr char StationsPartEntry[] = "MirelkanStationsPart";
using StationsPartFunction = const StationsPart*();

}  // namespace mirelkan
