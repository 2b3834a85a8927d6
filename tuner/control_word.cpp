#include "tuner/control_word.h"

#include <string>

namespace mirelkan {

namespace {
constexpr int DividerBits = 14;
}

ControlWord BuildControlWord(Frequency frequency, SoundBit soundBit) {
    ControlWord word;
    word.reserve(ControlWordLength);
    // Truncating division: a negative divider gives remainders of 0 or -1, so only zeros.
    std::int32_t c = Divider(frequency);
    for (int bit = 0; bit < DividerBits; ++bit) {
        word += c % 2 == 1 ? '1' : '0';
        c /= 2;
    }
    word += "00";
    word += std::to_string(soundBit);
    word += "00";
    word += "00011";
    return word;
}

}  // namespace mirelkan
