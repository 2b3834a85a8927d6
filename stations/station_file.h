#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "stations/station_list.h"

namespace mirelkan {

// The largest station file read: a station list is kilobytes.
inline constexpr std::size_t StationFileLimit = 1 << 20;

// The formats written: the radio program's file, and CSV.
enum class StationFormat { Radio, Csv };

// CSV for a name ending in ".csv", in any case; the radio program's file for any other.
StationFormat FormatForName(std::string_view name);

// The stations of a file in any of the four formats, told by its content: XML (KRadio or
// gnomeradio) from its first "<", the radio program's file from its first section, else CSV.
// A byte-order mark is passed over. Throws StationFileError for data that is no station list:
// binary data, or what the format's reader refuses.
StationList ReadStationText(std::string_view data);

// The stations of the file at the path, read whole before anything is done with them. Only a
// regular file is opened (a FIFO, a device or a directory could block or never end), and only one
// of at most StationFileLimit bytes is read. Throws StationFileError naming the file and why.
StationList ReadStationFile(const std::filesystem::path& path);

std::string StationFileText(StationFormat format, const std::vector<Station>& presets);

// Replaces the file with the text whole, or leaves it as it was: the text goes to a file beside
// it that is renamed over it. Throws StationFileError naming the file.
void WriteStationFile(const std::filesystem::path& path, std::string_view text);

// A path from a UTF-8 name, as the command line and the bus give names.
std::filesystem::path PathFromUtf8(std::string_view name);
// The path's name in UTF-8, for messages.
std::string Utf8Name(const std::filesystem::path& path);

}  // namespace mirelkan
