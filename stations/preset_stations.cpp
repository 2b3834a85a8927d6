/*
 * Moves presets between the station memory and station lists. An import goes through PlanPresets,
 * which settles every key without touching the memory, to ReplacePresets, which saves the old
 * presets and then has WritePresets store the plan. The memory holds each station plus IfOffset,
 * so PresetStations subtracts the offset and WritePresets adds it; the two must stay opposite.
 */
#include "stations/preset_stations.h"

#include <algorithm>
#include <cstdlib>

#include "memory/station_memory.h"
#include "radio/stored_frequency.h"
#include "stations/station_file.h"
#include "stations/station_raster.h"
#include "tuner/frequency.h"

#ifndef _WIN32
#include "memory/config_home.h"
#endif

namespace mirelkan {

std::vector<Station> PresetStations(const StationMemory& memory) {
    std::vector<Station> presets;
    for (int key = 1; key <= PresetKeyCount; ++key) {
        const int slot = SlotOfPresetKey(key);
        const std::optional<Frequency> frequency = StoredFrequency(memory, slot);
        if (!frequency) continue;
        // Reckoned in 64 bits and held to the band before it is narrowed to 32, so an odd stored
        // value is dropped rather than wrapped.
        const std::int64_t station = std::int64_t{*frequency} - IfOffset;
        if (station < LowestStation || station > HighestStation) continue;
        presets.push_back({key, static_cast<std::int32_t>(station), StoredName(memory, slot)});
    }
    return presets;
}

PresetPlan PlanPresets(const StationList& list, const std::vector<int>& picks) {
    PresetPlan plan;
    plan.notes = list.skipped;
    const std::size_t count = list.stations.size();
    // An unkeyed list with nothing but skipped stations passes ReadStationText, and going on with
    // it would empty all eight keys. A keyed list without stations goes through, since empty keys
    // are what it says.
    if (!list.keyed && count == 0)
        throw StationFileError("the file holds no station within " + MegahertzText(LowestStation) +
                               " to " + MegahertzText(HighestStation) + " MHz");
    if (!picks.empty()) {
        if (picks.size() > MostPicks)
            throw StationFileError(std::to_string(picks.size()) +
                                   " stations picked: there are 8 keys");
        // Picks override the file's own keys: picks 5 and 2 put the list's fifth station on key 1
        // and its second on key 2. The same number may be picked twice.
        for (std::size_t at = 0; at < picks.size(); ++at) {
            const int pick = picks[at];
            if (pick < 1 || static_cast<std::size_t>(pick) > count)
                throw StationFileError("there is no station " + std::to_string(pick) +
                                       ": the list has " + std::to_string(count));
            Station station = list.stations[static_cast<std::size_t>(pick - 1)];
            station.key = static_cast<int>(at) + 1;
            plan.keys[at] = station;
        }
        return plan;
    }
    std::size_t next = 0;
    for (const Station& station : list.stations) {
        if (list.keyed) {
            // Key 0 marks a station on no key, as ReadRadioFile lists names without a button; it
            // gets no place in the plan.
            if (station.key != 0) plan.keys[static_cast<std::size_t>(station.key - 1)] = station;
            continue;
        }
        if (next == plan.keys.size()) break;
        plan.keys[next] = station;
        plan.keys[next]->key = static_cast<int>(next) + 1;
        ++next;
    }
    if (!list.keyed && count > plan.keys.size())
        plan.notes.push_back("The list has " + std::to_string(count) +
                             " stations: the first 8 go on keys 1 to 8; 'import --list' shows "
                             "them all, to pick from");
    return plan;
}

std::string StationListText(const StationList& list) {
    std::string text;
    std::size_t number = 0;
    for (const Station& station : list.stations) {
        std::string line = std::to_string(++number);
        // Pads to three columns, so 7 gets two blanks; the test keeps the subtraction from
        // wrapping for numbers of four digits.
        line.insert(0, std::string(line.size() < 3 ? 3 - line.size() : 0, ' '));
        line += "  " + MegahertzText(station.hertz) + " MHz";
        if (station.key != 0) line += "  key " + std::to_string(station.key);
        if (!station.name.empty()) line += "  " + station.name;
        text += line + "\n";
    }
    for (const std::string& skipped : list.skipped) text += skipped + "\n";
    return text;
}

void WritePresets(const StationMemory& memory, const PresetPlan& plan) {
    // Runs over all keys, not just those planned, so a preset the plan lacks is cleared.
    for (int key = 1; key <= PresetKeyCount; ++key) {
        const std::optional<Station>& station = plan.keys[static_cast<std::size_t>(key - 1)];
        const int slot = SlotOfPresetKey(key);
        memory.SaveSlot(slot, station ? RawText(station->hertz + IfOffset) : "");
        memory.SaveName(slot, station ? station->name : "");
    }
}

void ReplacePresets(const StationMemory& memory, const PresetPlan& plan,
                    const std::filesystem::path& undoFile) {
    // A folder that cannot be made shows up as a failed write just below, which throws before any
    // preset is changed. Each import overwrites the undo file, so it goes back one import.
    std::error_code ignored;
    std::filesystem::create_directories(undoFile.parent_path(), ignored);
    WriteStationFile(undoFile, StationFileText(StationFormat::Radio, PresetStations(memory)));
    WritePresets(memory, plan);
}

std::filesystem::path UndoFileForCurrentUser() {
#ifdef _WIN32
    const wchar_t* appData = _wgetenv(L"APPDATA");
    const std::filesystem::path folder = appData != nullptr
                                             ? std::filesystem::path(appData)
                                             : std::filesystem::temp_directory_path();
    return folder / "Mirelkan" / "presets-before-import.radio";
#else
    return ConfigHome() / "mirelkan" / "presets-before-import.radio";
#endif
}

}  // namespace mirelkan
