#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "stations/station_list.h"

namespace mirelkan {

// The band a listed station must lie in, in hertz, both ends included.
inline constexpr std::int64_t LowestStation = 64'000'000;
inline constexpr std::int64_t HighestStation = 110'000'000;

// How far from a 100 kHz channel a listed frequency may be and still be that channel. Scanners
// stop up to a quarter channel off the carrier ("89.6252"); a station on a 50 kHz offset
// ("93.05") lies 50 kHz from both of its neighbours, past the tolerance.
inline constexpr std::int64_t ChannelTolerance = 30'000;

// Hertz from a decimal number of megahertz ("89.6252", "98.20", " 93.05 "), with digits finer
// than a hertz dropped; nothing when the text is no such number or is a million MHz or more.
std::optional<std::int64_t> ListedHertz(std::string_view megahertz);

// A listed frequency on the synthesiser's raster: the 100 kHz channel within ChannelTolerance
// of it, or else the nearest 50 kHz step (halfway goes up).
std::int64_t OnRaster(std::int64_t hertz);

// "89.6", "93.05", "100.0": megahertz with at least one decimal and no trailing zeros beyond.
std::string MegahertzText(std::int64_t hertz);

// Adds a listed station to the list, on the raster and with its name made a StationName; one
// outside the band is skipped with a line naming where it was ("line 4") instead.
void AddListed(StationList& list, int key, std::int64_t hertz, std::string_view name,
               const std::string& where);

}  // namespace mirelkan
