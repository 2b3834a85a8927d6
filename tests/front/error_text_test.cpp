// What a front panel says for an error: in its box, and in a word or two on the display window.
#include "front/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace mirelkan::front {
namespace {

// The last character is compared with the full stop, 0x2e: an apostrophe (0x27) and a hyphen
// (0x2d) come before it, a slash (0x2f) after. The last byte of "\xc3\xa9" is 0xa9, which as a
// signed char would be negative and get no stop.
TEST(ErrorText, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"Failed to set data for '10'", "Failed to set data for '10'"},
        {"", ""},
        {"Path /", "Path /."},
        {"Range 1-", "Range 1-"},
        {"Station \xc3\xa9", "Station \xc3\xa9."},
    };
    for (const auto& [message, text] : cases) EXPECT_EQ(ErrorText(message), text) << message;
}

// Up to 80 UTF-16 units pass whole; beyond that the first 40 and last 40 stay around the ellipsis.
// A fourth line is also too many, and the ellipsis replaces a line break to leave three.
TEST(ElidedErrorText, BoundsATextByItsStartAndEndAndItsLines) {
    const std::u16string fits(80, u'x');
    // This character takes two UTF-16 units, so a cut at 40 after 39 letters would fall inside it;
    // both ends then keep 39.
    const std::u16string clef = u"\U0001D11E";
    const std::pair<std::u16string, std::u16string> cases[] = {
        {fits, fits},
        {fits + u"y", std::u16string(40, u'x') + u"\u2026" + std::u16string(39, u'x') + u"y"},
        {u"a\nb\nc", u"a\nb\nc"},
        {u"one\ntwo\nthree\nfour", u"one\ntwo\nthree\u2026four"},
        {u"a\u2028b\u2029c\rd", u"a\u2028b\u2029c\u2026d"},
        // A character of two halves is never cut in two.
        {std::u16string(39, u'a') + clef + std::u16string(60, u'b') + clef +
             std::u16string(39, u'c'),
         std::u16string(39, u'a') + u"\u2026" + std::u16string(39, u'c')},
    };
    for (const auto& [text, elided] : cases) EXPECT_EQ(ElidedErrorText(text), elided);
}

// Conversion messages match only with the full stop that ErrorText adds, and store messages
// without one. Four apostrophes quote a text of two, so that value counts as bad data, not as
// empty.
TEST(ErrorNotice, NamesTheMessagesOfTheStoreAndTheConversionAndAnythingElseError) {
    const std::pair<const char*, const char*> cases[] = {
        {"'' is not a valid integer value.", "EMPTY"},
        {"'abc' is not a valid integer value.", "BAD\nDATA"},
        {"'a\nb' is not a valid integer value.", "BAD\nDATA"},
        {"'''' is not a valid integer value.", "BAD\nDATA"},
        {"Failed to set data for '10'", "NOT\nSAVED"},
        {"Failed to get data for '3'", "READ\nERROR"},
        {"Invalid data type for '0'", "READ\nERROR"},
        // Only the whole message counts, not a part of it.
        {"Failed to set data for '10' twice", "ERROR"},
        {"Failed to set data for 'x'", "ERROR"},
        {"'' is not a valid integer value", "ERROR"},
        {"No tuner board is attached: FM 87.5 was not sent.", "ERROR"},
        {"", "ERROR"},
    };
    for (const auto& [message, notice] : cases) EXPECT_EQ(ErrorNotice(message), notice) << message;
}

}  // namespace
}  // namespace mirelkan::front
