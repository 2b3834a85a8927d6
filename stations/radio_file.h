#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stations/station_list.h"

namespace mirelkan {

// The console radio program's file (~/.radio): a section "[Buttons]" of preset keys, "3=98200000",
// and a section "[Stations]" of names, "98200000=Name", both in the station's own hertz. Names
// run to the end of their line and may hold "=" and commas. Lines starting with "#" or ";" and
// sections of other names are passed over.

// Whether the text's first line that says anything opens a section.
bool LooksLikeRadioFile(std::string_view text);

// The buttons on their keys, in the order of the keys, each with the name kept for its
// frequency; then the named stations on no button, unkeyed. A file without a section of buttons
// is an unkeyed list. Throws StationFileError for a line that is not NAME=VALUE inside the two
// sections, a frequency that is not whole hertz, or a key given twice.
StationList ReadRadioFile(std::string_view text);

// The file for the presets given, in the order given: their keys as buttons, their names as
// stations. Of two keys on one frequency, the first one's name is kept: the file names
// frequencies, not keys.
std::string RadioFileText(const std::vector<Station>& presets);

}  // namespace mirelkan
