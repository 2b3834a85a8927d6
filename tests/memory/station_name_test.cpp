#include "memory/station_name.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "memory/slot_text.h"
#include "tests/support/allocation_peak.h"

namespace mirelkan {
namespace {

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int at = 0; at < times; ++at) repeated += text;
    return repeated;
}

TEST(StationNames, AreKeptAsCharactersAndPlain) {
    const std::pair<std::string, std::string> cases[] = {
        {"Radio Paradise", "Radio Paradise"},
        {"", ""},
        {"Fr\u00e9quence J\u00e9r\u00f4me", "Fr\u00e9quence J\u00e9r\u00f4me"},
        {"\u0420\u0430\u0434\u0438\u043e \u0420\u043e\u0441\u0441\u0438\u0438",
         "\u0420\u0430\u0434\u0438\u043e \u0420\u043e\u0441\u0441\u0438\u0438"},
        {"\u6771\u4eac FM", "\u6771\u4eac FM"},
        {"\U0001F4FB Retro", "\U0001F4FB Retro"},
        // Markup stays text: the panel draws it as it is written.
        {"<b>Loud</b> &amp;", "<b>Loud</b> &amp;"},
        // Line breaks and other controls would break the display's one line.
        {"Radio\nParadise", "Radio Paradise"},
        {"Radio\tParadise\r", "Radio Paradise"},
        {"Radio\x1b[31m", "Radio [31m"},
        {"Radio\xc2\x85Paradise", "Radio Paradise"},
        {"  Radio Paradise \n ", "Radio Paradise"},
        {" \t\n", ""},
        // What is not UTF-8 is one replacement character a byte.
        {"Caf\xe9", "Caf\uFFFD"},
        {"\xc0\xaf", "\uFFFD\uFFFD"},                      // an overlong "/"
        {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xe6\x9d", "\uFFFD\uFFFD"},                      // a character cut short
        {std::string("Radio\0Paradise", 14), "Radio"},
    };
    for (const auto& [text, name] : cases) EXPECT_EQ(StationName(text), name) << text;
}

TEST(StationNames, LongerThanTheLimitAreCutToItWithTheMark) {
    const std::string cut = std::string(CutMark);
    const std::pair<std::string, std::string> cases[] = {
        {Repeated("a", StationNameLimit), Repeated("a", StationNameLimit)},
        {Repeated("a", StationNameLimit + 1), Repeated("a", StationNameLimit - 1) + cut},
        // Characters are counted, not bytes, and never split.
        {Repeated("\u6771", StationNameLimit), Repeated("\u6771", StationNameLimit)},
        {Repeated("\u6771", 1000), Repeated("\u6771", StationNameLimit - 1) + cut},
        // Spaces at the ends do not count; before the mark they go.
        {"   " + Repeated("a", StationNameLimit) + "   ", Repeated("a", StationNameLimit)},
        {Repeated("a", StationNameLimit - 2) + "  bc", Repeated("a", StationNameLimit - 2) + cut},
        {Repeated(" ", 1000) + "x", "x"},
        {Repeated("a", StationNameLimit) + Repeated(" \t", 1000), Repeated("a", StationNameLimit)},
        {Repeated("a", StationNameLimit) + Repeated(" \t", 1000) + "x",
         Repeated("a", StationNameLimit - 1) + cut},
    };
    for (const auto& [text, name] : cases) EXPECT_EQ(StationName(text), name) << text;
}

// A name comes from outside, of any length: what is kept while reading it is bounded by the
// characters a name keeps, however much follows them.
TEST(StationNames, KeepNoMoreThanTheLimitWhateverFollows) {
    // Blanks, control characters and C1 controls: each shows as a space, which is dropped at
    // the end of a name, so only the end of the text tells whether the name is cut. C1
    // controls are decoded one by one: a mebibyte of them shows what is kept as well as more.
    const std::pair<std::string, std::size_t> fillers[] = {
        {" ", 100 << 20}, {"\x01\t", 100 << 20}, {"\xc2\x85", 1 << 20}};
    for (const auto& [filler, size] : fillers) {
        std::string rest = filler;
        while (rest.size() < size) rest += rest;
        const std::string text = "A" + rest;
        std::string name;
        const std::size_t kept = testing::AllocationPeakOf([&] { name = StationName(text); });
        EXPECT_LE(kept, 4 * 1024u) << ::testing::PrintToString(filler);
        EXPECT_EQ(name, "A");
    }
}

TEST(StationNames, ReadAgainStayTheSame) {
    for (const std::string text : {"Radio Paradise", "  \xff Radio\n", "", "\u6771\u4eac"})
        EXPECT_EQ(StationName(StationName(text)), StationName(text)) << text;
    const std::string longName = StationName(Repeated("\u0416", 500));
    EXPECT_EQ(StationName(longName), longName);
}

}  // namespace
}  // namespace mirelkan
