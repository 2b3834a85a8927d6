#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mirelkan {

// Hertz from a number of megahertz written in decimal: an optional sign, digits, and optionally a
// point followed by more digits ("87.5", "+1", "-0.1"). Read digit by digit rather than through a
// floating-point number, so that 87.5 is exactly 87 500 000. Nothing when the text is not such a
// number, when it is finer than a hertz, or when it is a million megahertz or more (far beyond
// anything 32 bits hold, whatever is added to it).
std::optional<std::int64_t> HertzFromMegahertz(std::string_view text);

}  // namespace mirelkan
