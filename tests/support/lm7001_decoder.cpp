/*
 * Replays pin states as the chip would see them, comparing each with the one before to find clock
 * and enable edges, and collects the bits into words. SentWords reduces those words to divider and
 * sound bit.
 */
#include "tests/support/lm7001_decoder.h"

namespace mirelkan::testing {

namespace {
constexpr std::uint8_t Enable = 0x01;
constexpr std::uint8_t Clock = 0x02;
constexpr std::uint8_t Data = 0x04;
}  // namespace

// The first bit shifted in weighs 1, the next 2, so "101" gives 5. A short word counts the bits it
// has.
int LatchedWord::Divider() const {
    int divider = 0;
    for (std::size_t i = 0; i < 14 && i < bits.size(); ++i)
        if (bits[i] == '1') divider |= 1 << i;
    return divider;
}

std::vector<LatchedWord> DecodeLm7001(const std::vector<std::uint8_t>& pinStates) {
    std::vector<LatchedWord> words;
    std::string shifted;
    std::uint8_t previous = 0;
    for (std::uint8_t pins : pinStates) {
        const bool enable = pins & Enable;
        const bool wasEnabled = previous & Enable;
        const bool clockRises = (pins & Clock) && !(previous & Clock);
        if (enable && clockRises) shifted += (pins & Data) ? '1' : '0';
        // A stream that ends with ENABLE still high yields no word for its last bits.
        if (wasEnabled && !enable) {
            words.push_back({shifted});
            shifted.clear();
        }
        if (!enable) shifted.clear();
        previous = pins;
    }
    return words;
}

std::vector<SentWord> SentWords(const std::vector<std::uint8_t>& pinStates) {
    std::vector<SentWord> sent;
    for (const LatchedWord& word : DecodeLm7001(pinStates))
        sent.push_back({word.Divider(), word.SoundBit()});
    return sent;
}

}  // namespace mirelkan::testing
