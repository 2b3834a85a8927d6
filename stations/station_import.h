#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stations/station_list.h"

namespace mirelkan {

class Radio;

// Picks, numbered as StationListText numbers them, from a list too long for the keys without
// them; none when the user gave up.
using StationPicker = std::function<std::vector<int>(const StationList& list)>;

// The "i" box's import: the file read, an unkeyed list longer than the keys first picked from,
// the presets replaced with the ones before kept in this user's undo file, and the names read
// again. Answers what to tell the user, the file named as it was chosen; nothing when the picker
// gave up. Throws StationFileError or StoreError as the reading and the store do.
std::optional<std::string> ImportStations(Radio& radio, const std::filesystem::path& file,
                                          const std::string& chosenName, const StationPicker& pick);

}  // namespace mirelkan
