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
    // After the divider, in the LM7001's order: the test bits T0 and T1, always off; the band
    // outputs B0 to B2, of which B0 is the board's sound line; then TB off, the reference bits R0
    // to R2 set for the 50 kHz the divider counts in, and S on for the FM input.
    word += "00";
    word += std::to_string(soundBit);
    word += "00";
    word += "00011";
    return word;
}

}  // namespace mirelkan
