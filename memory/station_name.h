#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mirelkan {

// The most characters a station name keeps: more than the panel shows at once, which elides.
inline constexpr std::size_t StationNameLimit = 40;

// A station name as it is kept and shown, from any text: the text up to its first NUL, in UTF-8,
// with every byte that is not part of a UTF-8 character read as U+FFFD, line breaks, tabs and
// other control characters as spaces, and no spaces at either end; a name longer than
// StationNameLimit characters is cut to that many, the last being CutMark. Applying it to a name
// it made gives the same name.
std::string StationName(std::string_view text);

}  // namespace mirelkan
