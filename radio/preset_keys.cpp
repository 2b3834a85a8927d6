/*
 * Checks preset key numbers, words the refusal and maps each key to its slot.
 */
#include "radio/preset_keys.h"

#include <stdexcept>

namespace mirelkan {

bool IsPresetKey(std::int64_t key) { return key >= 1 && key <= PresetKeyCount; }

std::string NotAPresetKeyMessage(std::string_view given) {
    return "'" + std::string(given) + "' is not a preset key: the keys are 1 to " +
           std::to_string(PresetKeyCount);
}

int SlotOfPresetKey(int key) {
    // Checked before the remainder is taken, since 0 or 16 would otherwise land on slot 0 as key 8
    // does.
    if (!IsPresetKey(key)) throw std::out_of_range(NotAPresetKeyMessage(std::to_string(key)));
    // Keys 1 to 7 keep their number; 8 % 8 gives 0.
    return key % PresetKeyCount;
}

}  // namespace mirelkan
