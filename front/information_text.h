#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mirelkan::front {

// The "i" key's box's text, in UTF-8: the program and its version, the FTDI adapters attached now,
// the adapter driven, what failed on the board when words do not reach it (BoardFailureText),
// where the station memory is kept (as the view has already shortened texts from outside), then
// the view's paragraph on the licences.
std::string InformationText(std::uint32_t adaptersAttachedNow, std::string_view adapterDriven,
                            std::string_view stationMemory, std::string_view licences,
                            std::string_view boardFailure = {});

}  // namespace mirelkan::front
