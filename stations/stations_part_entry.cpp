/*
 * Hands out a table of pointers to the station functions, so that one looked-up symbol gives
 * access to them all. The entry has C linkage, which keeps its name unmangled for dlsym to find.
 */
#include "stations/stations_part.h"

// The module's entry, StationsPartEntry.
extern "C" const mirelkan::StationsPart* MirelkanStationsPart() {
    using namespace mirelkan;
    // Static, so the pointer handed out outlives the call; the initialisers must stay in the order
    // StationsPart declares its members.
    static constexpr StationsPart part{
        .csvFileText = CsvFileText,
        .formatForName = FormatForName,
        .importStations = ImportStations,
        .listedHertz = ListedHertz,
        .megahertzText = MegahertzText,
        .onRaster = OnRaster,
        .pathFromUtf8 = PathFromUtf8,
        .planPresets = PlanPresets,
        .presetStations = PresetStations,
        .radioFileText = RadioFileText,
        .readCsvFile = ReadCsvFile,
        .readStationFile = ReadStationFile,
        .readStationText = ReadStationText,
        .replacePresets = ReplacePresets,
        .stationFileText = StationFileText,
        .stationListText = StationListText,
        .undoFileForCurrentUser = UndoFileForCurrentUser,
        .utf8Name = Utf8Name,
        .writeStationFile = WriteStationFile,
    };
    return &part;
}
