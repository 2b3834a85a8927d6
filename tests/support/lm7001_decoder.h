#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace mirelkan::testing {

// What the LM7001 latches from a stream of FT245 pin states: while ENABLE (D0) is high, DATA
// (D2) is shifted in on each rising edge of CLOCK (D1); the word is taken when ENABLE falls.
struct LatchedWord {
    std::string bits;  // in the order shifted in, '0'/'1'

    // Bits 1-14, least significant first.
    int Divider() const;
    // Bit 17, the band output the board uses for sound.
    char SoundBit() const { return bits.size() > 16 ? bits[16] : '?'; }
};

std::vector<LatchedWord> DecodeLm7001(const std::vector<std::uint8_t>& pinStates);

// A latched word as a test compares it: its divider and sound bit.
struct SentWord {
    int divider;
    char soundBit;
    bool operator==(const SentWord&) const = default;
};

inline void PrintTo(const SentWord& sent, std::ostream* out) {
    *out << sent.divider << "/" << sent.soundBit;
}

// The words latched from a stream of pin states, as SentWords.
std::vector<SentWord> SentWords(const std::vector<std::uint8_t>& pinStates);

}  // namespace mirelkan::testing
