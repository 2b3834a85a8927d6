/*
 * Checks how a frequency in hertz turns into display text, raw text, a divider and a 24-bit
 * control word, and how 32-bit addition and subtraction wrap. One parameterized test runs all four
 * conversions on each row of a table, so a row describes a single tuning completely. The rows
 * cover ordinary stations, truncation, negative values and both ends of the 32-bit range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "tuner/control_word.h"
#include "tuner/frequency.h"

namespace mirelkan {
namespace {

struct Tuning {
    Frequency frequency;
    SoundBit soundBit;
    std::string display;
    // The frequency divided by 50'000, truncated toward zero: 115'750'000 gives 2315. It keeps its
    // full value here even when it does not fit the word.
    std::int32_t divider;
    // Characters 1 to 14 are the divider, least significant bit first, and character 17 is the
    // sound bit. A negative divider leaves all 14 at zero.
    std::string word;
};

// GoogleTest finds this overload by its name and uses it to describe the parameter, which would
// otherwise print as raw bytes.
void PrintTo(const Tuning& t, std::ostream* out) {
    *out << t.frequency << (t.soundBit == SoundOn ? " on" : " muted");
}

class TuningTexts : public ::testing::TestWithParam<Tuning> {};

TEST_P(TuningTexts, DisplayRawTextDividerAndWord) {
    const Tuning& t = GetParam();
    EXPECT_EQ(DisplayText(t.frequency), t.display);
    EXPECT_EQ(RawText(t.frequency), std::to_string(t.frequency));
    EXPECT_EQ(Divider(t.frequency), t.divider);
    EXPECT_EQ(BuildControlWord(t.frequency, t.soundBit), t.word);
}

// The first row, worked through: 115'700'000 less the 10'700'000 offset is 105'000'000, shown as
// 105.0, and 115'700'000 / 50'000 is 2314. The second row differs only in its sound bit, and its
// word only in character 17.
INSTANTIATE_TEST_SUITE_P(
    Cases, TuningTexts,
    ::testing::Values(Tuning{115'700'000, SoundOn, "FM 105.0", 2314, "010100001001000010000011"},
                      Tuning{115'700'000, SoundOff, "FM 105.0", 2314, "010100001001000000000011"},
                      Tuning{98'200'000, SoundOn, "FM 87.5", 1964, "001101011110000010000011"},
                      Tuning{118'700'000, SoundOn, "FM 108.0", 2374, "011000101001000010000011"},
                      // Tenths truncate: 105.05 shows as 105.0.
                      Tuning{115'750'000, SoundOn, "FM 105.0", 2315, "110100001001000010000011"},
                      // Whole and tenths truncate separately, each keeping its sign.
                      Tuning{10'600'000, SoundOn, "FM 0.-1", 212, "001010110000000010000011"},
                      Tuning{0, SoundOn, "FM -10.-7", 0, "000000000000000010000011"},
                      Tuning{-100'000, SoundOn, "FM -10.-8", -2, "000000000000000010000011"},
                      // Dividers past 14 bits lose their high bits.
                      Tuning{819'150'000, SoundOn, "FM 808.4", 16383, "111111111111110010000011"},
                      Tuning{819'200'000, SoundOn, "FM 808.5", 16384, "000000000000000010000011"},
                      Tuning{819'250'000, SoundOn, "FM 808.5", 16385, "100000000000000010000011"},
                      Tuning{INT32_MAX, SoundOn, "FM 2136.7", 42949, "101000111110010010000011"},
                      // Subtracting the IF wraps around past the bottom of 32 bits.
                      Tuning{INT32_MIN, SoundOn, "FM 2136.7", -42949, "000000000000000010000011"},
                      Tuning{INT32_MIN + IfOffset - 1, SoundOn, "FM 2147.4", -42735,
                             "000000000000000010000011"}));

// Signed overflow is undefined in plain C++ arithmetic, so the wrapping has to come from these
// functions.
TEST(FrequencyArithmetic, WrapsAroundAsThirtyTwoBitTwosComplement) {
    EXPECT_EQ(WrappingAdd(INT32_MAX, 1), INT32_MIN);
    // The sum lies 50'000 past INT32_MAX; the first of those steps lands on INT32_MIN, leaving
    // 49'999.
    EXPECT_EQ(WrappingAdd(INT32_MAX - 50'000, 100'000), INT32_MIN + 49'999);
    EXPECT_EQ(WrappingAdd(INT32_MIN, -1), INT32_MAX);
    EXPECT_EQ(WrappingSub(INT32_MIN, 1'000'000), INT32_MAX - 999'999);
    EXPECT_EQ(WrappingSub(INT32_MAX, -1), INT32_MIN);
    EXPECT_EQ(WrappingAdd(115'700'000, -100'000), 115'600'000);
}

}  // namespace
}  // namespace mirelkan
