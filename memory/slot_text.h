#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mirelkan {

// The longest slot text that is loaded whole. A frequency text is a dozen characters; reading
// no more than this keeps a load's memory and time bounded whatever a slot holds.
inline constexpr std::size_t SlotTextLimit = 4096;

// Marks a text that was cut. No frequency text contains it.
inline constexpr std::string_view CutMark = "\u2026";

// The text a load returns for the start of a value's data, of which no more than
// SlotTextLimit + 1 bytes are needed: the text up to the first NUL; a longer text than
// SlotTextLimit as its start followed by CutMark, SlotTextLimit bytes in all, so that saving what
// was loaded keeps it unchanged.
std::string SlotText(std::string_view data);

}  // namespace mirelkan
