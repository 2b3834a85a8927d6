// mirelkan.exe closing, ending with the session, on a key it may not write, on stored texts that
// are no frequency, and started a second time.
#include <gmock/gmock.h>

#include "tests/win32/panel_fixture.h"

namespace mirelkan::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Property;

auto Word(int divider, char soundBit) {
    return AllOf(Property(&LatchedWord::Divider, divider),
                 Property(&LatchedWord::SoundBit, soundBit));
}

TEST_F(PanelTest, ClosingMutesTheTunerAndRemembersTheFrequency) {
    WriteSlot(10, "98200000");
    PanelProgram program;
    ASSERT_NE(program.Window(), nullptr);
    EXPECT_EQ(program.Text(LabelId(2)), L"FM 87.5");
    program.Click(BitBtnId(3));

    program.Post(WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_THAT(Words(), ElementsAre(Word(1964, '1'), Word(1966, '1'), Word(1966, '0')));
    EXPECT_EQ(Slot(10), "98300000");
}

// Windows ends the program after WM_ENDSESSION; it closes as a close does first.
TEST_F(PanelTest, EndOfTheSessionClosesAsACloseDoes) {
    PanelProgram program;
    const HWND window = program.Window();
    ASSERT_NE(window, nullptr);
    program.Click(BitBtnId(4));

    DWORD_PTR allowed = FALSE;
    ASSERT_TRUE(
        SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, 30000, &allowed));
    EXPECT_TRUE(allowed);
    EXPECT_TRUE(program.Running());
    SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, 0, SMTO_NORMAL, 30000, nullptr);
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_THAT(Words(), ElementsAre(Word(InitialDivider, '1'), Word(InitialDivider + 20, '1'),
                                     Word(InitialDivider + 20, '0')));
    EXPECT_EQ(Slot(10), "116700000");
}

// Every save fails: each retune shows it after its word has gone out, and the window closes all
// the same.
TEST_F(PanelTest, OnAKeyItMayNotWriteTheStoreFailsAndTheWindowStillCloses) {
    DenyWriting(HKEY_CURRENT_USER);
    PanelProgram program;
    EXPECT_EQ(program.BoxText(), L"Failed to set data for '10'");
    program.DismissBox();
    EXPECT_EQ(program.Text(LabelId(2)), L"FM 105.0");

    program.PostClick(BitBtnId(4));
    EXPECT_EQ(program.BoxText(), L"Failed to set data for '10'");
    program.DismissBox();
    EXPECT_EQ(program.Text(LabelId(2)), L"FM 106.0");

    program.Post(WM_CLOSE, 0, 0);
    EXPECT_EQ(program.BoxText(), L"Failed to set data for '10'");
    program.DismissBox();
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_THAT(Words(), ElementsAre(Word(InitialDivider, '1'), Word(InitialDivider + 20, '1'),
                                     Word(InitialDivider + 20, '0')));
    EXPECT_EQ(Slot(10), std::nullopt);
}

// Nobody is left to answer a box: the failure goes to standard error, and a box already open
// does not hold the program.
TEST_F(PanelTest, EndOfTheSessionOnAKeyItMayNotWriteWaitsOnNoBox) {
    DenyWriting(HKEY_CURRENT_USER);
    PanelProgram program;
    ASSERT_EQ(program.BoxText(), L"Failed to set data for '10'");

    SendMessageTimeoutW(program.Window(), WM_ENDSESSION, TRUE, 0, SMTO_NORMAL, 30000, nullptr);
    EXPECT_EQ(program.WaitForExit(), 1u);
    EXPECT_EQ(program.Errors(), "Failed to set data for '10'\n");
    EXPECT_THAT(Words(), ElementsAre(Word(InitialDivider, '1'), Word(InitialDivider, '0')));
}

TEST_F(PanelTest, SecondProgramBringsTheFirstToTheFrontAndLeavesTheAdapterAlone) {
    PanelProgram first;
    ASSERT_NE(first.Window(), nullptr);
    const std::vector<std::string> calls = driver.Calls();

    PanelProgram second;
    EXPECT_EQ(second.WaitForExit(), 0u);
    EXPECT_EQ(driver.Calls(), calls);
    EXPECT_TRUE(first.Running());
    EXPECT_EQ(GetForegroundWindow(), first.Window());
    EXPECT_EQ(FindWindowW(L"TForm1", L"Mirelkan"), first.Window());
}

// A stored text is data: the box shows it as the characters it is made of, the raw readout too,
// and nothing is sent. The close then sends the initial frequency, muted.
TEST_F(PanelTest, MarkupInASlotIsShownAsPlainText) {
    const std::string markup = "<b>bold</b> & <img src=\"x.png\"> &amp;";
    WriteSlot(10, markup);
    PanelProgram program;
    EXPECT_EQ(program.BoxText(), L"'" + std::wstring(markup.begin(), markup.end()) +
                                     L"' is not a valid integer value.");
    program.DismissBox();
    EXPECT_EQ(program.Text(LabelId(4)), std::wstring(markup.begin(), markup.end()));
    EXPECT_THAT(Words(), ::testing::IsEmpty());

    program.Post(WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_THAT(Words(), ElementsAre(Word(InitialDivider, '0')));
    EXPECT_EQ(Slot(10), "115700000");
}

TEST_F(PanelTest, LongTextInASlotIsShownBoundedByItsStartAndEnd) {
    std::string text(6000, 'x');
    text.replace(0, 5, "start");
    text.replace(4090, 5, "<br>\n");  // cut after "<br"
    WriteSlot(10, text);
    PanelProgram program;
    const std::optional<std::wstring> shown = program.BoxText();
    ASSERT_TRUE(shown);
    // Read no further than 4 KiB: cut there and marked, then shown by its start and its end.
    EXPECT_EQ(*shown, L"'start" + std::wstring(34, L'x') + L"\u2026" + std::wstring(5, L'x') +
                          L"<br\u2026' is not a valid integer value.")
        << Narrow(*shown);
    program.DismissBox();

    program.Post(WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_THAT(Words(), ElementsAre(Word(InitialDivider, '0')));
}

}  // namespace
}  // namespace mirelkan::testing
