#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stations/station_list.h"

namespace mirelkan {

// Station lists as CSV (RFC 4180: fields between commas, a field in double quotes may hold
// commas, quotes doubled and line breaks), rows ending in CRLF or LF. With a header row its
// columns are found by name ("key", "MHz" or "frequency", "name", in any case and order); without
// one, three columns are key, MHz and name, and fewer are MHz and name.

// Throws StationFileError for a quoted field that does not end, a frequency that is not a number
// of MHz, a key other than 1 to 8 or given twice, or a header without a frequency column.
StationList ReadCsvFile(std::string_view text);

// "key,MHz,name" and a row for each preset, in the order given.
std::string CsvFileText(const std::vector<Station>& presets);

}  // namespace mirelkan
