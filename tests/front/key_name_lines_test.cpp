#include "front/key_name_lines.h"

#include <gtest/gtest.h>

namespace mirelkan::front {
namespace {

// A face whose every letter ("…" too) is half its pixel size wide, with lines 1,25 sizes apart.
std::size_t Letters(const std::string& text) {
    std::size_t letters = 0;
    for (const unsigned char byte : text) letters += (byte & 0xc0) != 0x80;
    return letters;
}

const NameMeasure HalfWide{
    .advance = [](int size, const std::string& text) { return Letters(text) * size / 2.0; },
    .lineSpacing = [](int size) { return size * 5 / 4; },
    .elided =
        [](int size, const std::string& text, int width) {
            std::string cut = text;
            while (!cut.empty() && (Letters(cut) + 1) * size / 2.0 > width) {
                while ((static_cast<unsigned char>(cut.back()) & 0xc0) == 0x80) cut.pop_back();
                cut.pop_back();
            }
            return cut + "…";
        },
};

struct NameCase {
    const char* name;
    int wide, high, largest, least;
    KeyNameLines expected;
};

class FitKeyNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FitKeyNameTest, IsWholeWhereItCanBeAndCutAtAWordWhereNot) {
    const NameCase& c = GetParam();
    const KeyNameLines fitted = FitKeyName(c.name, c.wide, c.high, c.largest, c.least, HalfWide);
    EXPECT_EQ(fitted.pixelSize, c.expected.pixelSize);
    EXPECT_EQ(fitted.lines, c.expected.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FitKeyNameTest,
    ::testing::Values(
        // 14 letters of 10 px in 140 px: whole, on one line, at the largest size.
        NameCase{"Radio Paradise", 140, 25, 20, 16, {20, {"Radio Paradise"}}},
        // Too wide for one line: broken between its words, two lines of 25 px in 50.
        NameCase{"Radio  Paradise", 100, 50, 20, 16, {20, {"Radio", "Paradise"}}},
        // One line only: smaller, down to the least size, so that it stays whole.
        NameCase{"Radio Paradise", 112, 25, 20, 12, {16, {"Radio Paradise"}}},
        // Whole at no size: cut after the words that fit, at the least size.
        NameCase{"Radio Paradise Main Mix", 120, 20, 20, 16, {16, {"Radio Paradise…"}}},
        // One word wider than the key: cut within it.
        NameCase{"東京エフエム放送", 40, 25, 20, 16, {16, {"東京エフ…"}}},
        NameCase{"   ", 100, 50, 20, 16, {20, {}}}));

// Two names that differ in their last letters are shown apart wherever the whole names fit.
TEST(FitKeyName, TwoNamesAlikeToTheirLastLettersLookApart) {
    const auto lines = [](const char* name) {
        return FitKeyName(name, 100, 50, 20, 16, HalfWide).lines;
    };
    EXPECT_NE(lines("Radio Paradise"), lines("Radio Paradies"));
}

}  // namespace
}  // namespace mirelkan::front
