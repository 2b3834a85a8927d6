/*
 * Checks how an error becomes the text of a box. ErrorBoxText decodes bytes to wide characters and
 * may add a full stop; ElidedBoxText bounds the length and the line breaks of wide text.
 */
#include "win32/error_box.h"

#include <gtest/gtest.h>

namespace mirelkan::win32 {
namespace {

// An apostrophe sorts before the full stop and gets none; a full stop does not sort after itself,
// so it is never doubled.
TEST(ErrorBoxText, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
    EXPECT_EQ(ErrorBoxText("Failed to set data for '10'"), L"Failed to set data for '10'");
    EXPECT_EQ(ErrorBoxText("'' is not a valid integer value"), L"'' is not a valid integer value.");
    EXPECT_EQ(ErrorBoxText("Ends."), L"Ends.");
    EXPECT_EQ(ErrorBoxText(""), L"");
}

TEST(ErrorBoxText, ReadsUtf8WhereItIsValidAndTheAnsiCodePageElsewhere) {
    EXPECT_EQ(ErrorBoxText("'x\xE2\x80\xA6' is not"), L"'x\u2026' is not.");
    // Not UTF-8: one character of the code page each, whatever they are.
    EXPECT_EQ(ErrorBoxText("'\xE9t\xE9'").size(), 5u);
}

TEST(ElidedBoxText, KeepsShortTextsAndBoundsLongOnesByTheirStartAndEnd) {
    // Eighty characters still pass whole; the 117 of longText become 40, an ellipsis and 40.
    const std::wstring shortText(80, L'a');
    EXPECT_EQ(ElidedBoxText(shortText), shortText);
    const std::wstring longText = L"'" + std::wstring(100, L'a') + L"b' is no number.";
    const std::wstring elided = ElidedBoxText(longText);
    EXPECT_EQ(elided, longText.substr(0, 40) + L"\u2026" + longText.substr(longText.size() - 40));

    // Many lines: a few at the start, none broken into the end.
    std::wstring lines;
    for (int i = 0; i < 20; ++i) lines += L"line\n";
    EXPECT_EQ(ElidedBoxText(lines), L"line\nline\nline\u2026");
    // Only seven characters long, yet cut: the third line break triggers it, whatever the length.
    const std::wstring threeBreaks = L"a\nb\nc\nd";
    EXPECT_EQ(ElidedBoxText(threeBreaks), L"a\nb\nc\u2026d");
}

TEST(ElidedBoxText, NeverSplitsACharacterOfTwoHalves) {
    const std::wstring clef = L"\U0001D11E";
    // Where wchar_t has 16 bits, each clef takes two units and straddles a 40-unit cut, so it is
    // dropped whole and 39 letters remain.
    const std::wstring text =
        std::wstring(39, L'a') + clef + std::wstring(60, L'b') + clef + std::wstring(39, L'c');
    const std::wstring elided = ElidedBoxText(text);
    EXPECT_EQ(elided, std::wstring(39, L'a') + L"\u2026" + std::wstring(39, L'c'));
}

}  // namespace
}  // namespace mirelkan::win32
