/*
 * Cuts loaded data at its first NUL and bounds it: 5000 bytes become 4093 and the three-byte
 * CutMark.
 */
#include "memory/slot_text.h"

namespace mirelkan {

std::string SlotText(std::string_view data) {
    const std::string_view text = data.substr(0, data.find('\0'));
    if (text.size() <= SlotTextLimit) return std::string(text);
    return std::string(text.substr(0, SlotTextLimit - CutMark.size())) + std::string(CutMark);
}

}  // namespace mirelkan
