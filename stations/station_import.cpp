/*
 * Carries an import through in one order: read, pick, plan, replace, read the names again. A
 * failed read or an abandoned pick leaves before ReplacePresets is reached. The picker is asked
 * only when an unkeyed list holds more than MostPicks stations; otherwise the plan gets no picks.
 */
#include "stations/station_import.h"

#include "radio/radio.h"
#include "stations/preset_stations.h"
#include "stations/station_file.h"

namespace mirelkan {

std::optional<std::string> ImportStations(Radio& radio, const std::filesystem::path& file,
                                          const std::string& chosenName,
                                          const StationPicker& pick) {
    const StationList list = ReadStationFile(file);
    std::vector<int> picks;
    if (!list.keyed && list.stations.size() > MostPicks) {
        picks = pick(list);
        if (picks.empty()) return std::nullopt;
    }
    const PresetPlan plan = PlanPresets(list, picks);
    const std::filesystem::path undo = UndoFileForCurrentUser();
    ReplacePresets(radio.Memory(), plan, undo);
    radio.ReadNames();
    std::string told;
    for (const std::string& note : plan.notes) told += note + "\n";
    return told + "The presets are set from " + chosenName + ".\nThe ones before are kept in " +
           Utf8Name(undo) + ": importing that file puts them back.";
}

}  // namespace mirelkan
