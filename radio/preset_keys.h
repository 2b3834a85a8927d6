#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mirelkan {

inline constexpr int PresetKeyCount = 8;

// Keys are numbered 1 to 8, as on the faceplate.
bool IsPresetKey(std::int64_t key);

// "'9' is not a preset key: the keys are 1 to 8", with the key as the caller gave it.
std::string NotAPresetKeyMessage(std::string_view given);

// The slot behind preset key 1 to 8. Key 8 uses slot 0: the faceplate's keys were numbered
// after the slots had been. Throws std::out_of_range for any other key.
int SlotOfPresetKey(int key);

}  // namespace mirelkan
