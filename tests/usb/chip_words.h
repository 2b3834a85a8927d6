#pragma once

#include <ostream>
#include <vector>

#include "tests/support/lm7001_decoder.h"
#include "tests/usb/emulated_ft245.h"

namespace mirelkan::testing {

// A word the emulated chip latched, by what a test asks of it: the divider and the sound bit.
struct Word {
    int divider;
    char soundBit;
    bool operator==(const Word&) const = default;
};

inline void PrintTo(const Word& word, std::ostream* out) {
    *out << word.divider << "/" << word.soundBit;
}

// Every word the chip has latched so far, in order.
inline std::vector<Word> WordsOn(const EmulatedFt245& chip) {
    std::vector<Word> words;
    for (const LatchedWord& word : DecodeLm7001(chip.PinStates()))
        words.push_back({word.Divider(), word.SoundBit()});
    return words;
}

}  // namespace mirelkan::testing
