#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "radio/preset_keys.h"
#include "stations/station_list.h"

namespace mirelkan {

class StationMemory;

// The presets as stations, keys 1 to 8 in order: each key whose slot holds a station within the
// band, with its name. Keys without one are left out.
std::vector<Station> PresetStations(const StationMemory& memory);

// What an import puts on each key, key 1 first; a key given no station is left empty.
struct PresetPlan {
    std::array<std::optional<Station>, PresetKeyCount> keys;
    // The lines to print beside it: stations skipped, and a longer list cut to eight.
    std::vector<std::string> notes;
};

// The most stations picked from a list at once: one for each key.
inline constexpr std::size_t MostPicks = PresetKeyCount;

// Where the list's stations go: a keyed list's onto their keys, an unkeyed one's onto keys 1 to
// 8 in its order; picks, numbered as StationListText numbers them, onto keys 1, 2, 3 in the
// order given. Throws StationFileError for a pick the list does not have, or more than eight.
PresetPlan PlanPresets(const StationList& list, const std::vector<int>& picks = {});

// The list as "import --list" shows it: a numbered line for each station, its key if the file
// gives one, then the stations skipped.
std::string StationListText(const StationList& list);

// Writes the plan into the store, key by key, each slot's text (the station plus the
// intermediate frequency, in hertz) and then its name; an empty key gets the empty text and no
// name. Each slot is replaced whole, as the store replaces slots.
void WritePresets(const StationMemory& memory, const PresetPlan& plan);

// An import into the store: the presets there now are written to the undo file (the radio
// program's format, so that importing it puts them back), and only then the plan.
void ReplacePresets(const StationMemory& memory, const PresetPlan& plan,
                    const std::filesystem::path& undoFile);

// Where ReplacePresets keeps the presets it replaced for this user, beside the store:
// presets-before-import.radio in $XDG_CONFIG_HOME/mirelkan, or %APPDATA%\Mirelkan on Windows.
std::filesystem::path UndoFileForCurrentUser();

}  // namespace mirelkan
