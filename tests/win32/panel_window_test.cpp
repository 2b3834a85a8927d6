// mirelkan.exe's window driven as a user drives it: its keys clicked, its keyboard keys and
// media keys pressed, its readouts read, the words the tuner latched and the registry checked
// after each step.
#include <gmock/gmock.h>

#include "tests/win32/panel_fixture.h"

namespace mirelkan::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Property;

auto Word(int divider, char soundBit) {
    return AllOf(Property(&LatchedWord::Divider, divider),
                 Property(&LatchedWord::SoundBit, soundBit));
}

TEST_F(PanelTest, FirstRunShowsSendsAndRemembersTheInitialStationInTheFormAsLaidOut) {
    PanelProgram program;
    const HWND window = program.Window();
    ASSERT_NE(window, nullptr) << "no TForm1 window";

    wchar_t title[32] = {};
    GetWindowTextW(window, title, 32);
    EXPECT_STREQ(title, L"Mirelkan");
    EXPECT_FALSE(program.BoxOpen());
    EXPECT_EQ(program.Text(LabelId(2)), L"FM 105.0");
    EXPECT_EQ(program.Text(LabelId(1)), L"010100001001000010000011");
    EXPECT_EQ(program.Text(LabelId(4)), L"115700000");
    EXPECT_EQ(program.Text(LabelId(3)), L"1");
    EXPECT_THAT(Words(), ElementsAre(Word(InitialDivider, '1')));
    EXPECT_EQ(Slot(10), "115700000");

    // The whole window on the work area; the plate at its own size where that fits, and in
    // proportion always.
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    RECT frame{};
    GetWindowRect(window, &frame);
    EXPECT_GE(frame.left, workArea.left);
    EXPECT_GE(frame.top, workArea.top);
    EXPECT_LE(frame.right, workArea.right);
    EXPECT_LE(frame.bottom, workArea.bottom);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_LE(client.right, 837);
    EXPECT_NEAR(client.right * 320.0 / 837, client.bottom, 1.0);
    if (workArea.right - workArea.left >= 900 && workArea.bottom - workArea.top >= 400) {
        EXPECT_EQ(client.right, 837);
        EXPECT_EQ(client.bottom, 320);
    }
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(window)),
              DPI_AWARENESS_PER_MONITOR_AWARE);

    // The keys by kind: latching keys are push-like check buttons, the preset keys the tab stops
    // in their order.
    const std::pair<int, const wchar_t*> captions[] = {
        {BitBtnId(5), L"<< 1 MHz"},   {BitBtnId(4), L"1 MHz >>"},    {BitBtnId(2), L"<< 0,5 MHz"},
        {BitBtnId(3), L"0,5 MHz >>"}, {BitBtnId(1), L"1"},           {BitBtnId(12), L"8"},
        {SpeedButtonId(2), L"MUTE"},  {SpeedButtonId(1), L"MEMORY"}, {BitBtnId(13), L"i"}};
    for (const auto& [id, caption] : captions) EXPECT_EQ(program.Text(id), caption) << id;
    for (const int id : {SpeedButtonId(1), SpeedButtonId(2)}) {
        const LONG style = GetWindowLongW(program.Control(id), GWL_STYLE);
        EXPECT_EQ(style & BS_TYPEMASK, BS_AUTOCHECKBOX) << id;
        EXPECT_TRUE(style & BS_PUSHLIKE) << id;
        EXPECT_FALSE(program.Checked(id)) << id;
    }
    HWND key = program.Control(BitBtnId(1));
    for (const int number : {6, 7, 8, 9, 10, 11, 12}) {
        key = GetNextDlgTabItem(window, key, FALSE);
        EXPECT_EQ(GetDlgCtrlID(key), BitBtnId(number));
    }
}

struct StepCase {
    int key;        // clicked, or 0 for a keyboard key
    UINT keyboard;  // pressed when no key is clicked
    int frequency;
    const wchar_t* display;
};

TEST_F(PanelTest, StepKeysAndTheirKeyboardKeysMoveSendAndRemember) {
    PanelProgram program;
    ASSERT_NE(program.Window(), nullptr);
    const StepCase steps[] = {
        {BitBtnId(2), 0, 115'600'000, L"FM 104.9"}, {BitBtnId(3), 0, 115'700'000, L"FM 105.0"},
        {BitBtnId(4), 0, 116'700'000, L"FM 106.0"}, {BitBtnId(5), 0, 115'700'000, L"FM 105.0"},
        {0, VK_PRIOR, 116'700'000, L"FM 106.0"},    {0, VK_NEXT, 115'700'000, L"FM 105.0"},
        {0, VK_RIGHT, 115'800'000, L"FM 105.1"},    {0, VK_LEFT, 115'700'000, L"FM 105.0"},
        {0, VK_LEFT, 115'600'000, L"FM 104.9"},
    };
    std::size_t sent = 1;
    for (const StepCase& step : steps) {
        SCOPED_TRACE(Narrow(step.display) + " by " + std::to_string(step.key) + "/" +
                     std::to_string(step.keyboard));
        if (step.key != 0)
            program.Click(step.key);
        else
            program.PressKey(step.keyboard);
        ++sent;
        ASSERT_TRUE(WaitForWords(sent));
        EXPECT_THAT(Words().back(), Word(step.frequency / 50'000, '1'));
        EXPECT_EQ(Words().size(), sent);
        EXPECT_TRUE(WaitFor([&] { return Slot(10) == std::to_string(step.frequency); }))
            << Slot(10).value_or("(none)");
        // The window shows what the command ended in once it has ended.
        EXPECT_TRUE(WaitFor([&] {
            return program.Text(LabelId(4)) == std::to_wstring(step.frequency);
        })) << Narrow(program.Text(LabelId(4)));
        EXPECT_EQ(program.Text(LabelId(2)), step.display);
    }
}

// Held with the mouse, a step key steps again and again until let go, and letting go steps once
// more, as a click does; every step is sent.
TEST_F(PanelTest, StepKeyHeldWithTheMouseRepeatsUntilLetGo) {
    PanelProgram program;
    ASSERT_NE(program.Window(), nullptr);
    ASSERT_TRUE(WaitForWords(1));
    const HWND key = program.Control(BitBtnId(3));
    RECT area{};
    GetClientRect(key, &area);
    const LPARAM middle = MAKELPARAM(area.right / 2, area.bottom / 2);

    PostMessageW(key, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    // Two steps while it is still held.
    ASSERT_TRUE(WaitForWords(3));
    // Let go, and the step of letting go sent, once this returns.
    SendMessageW(key, WM_LBUTTONUP, 0, middle);

    const std::vector<LatchedWord> held = Words();
    for (std::size_t step = 0; step < held.size(); ++step)
        EXPECT_THAT(held[step], Word(InitialDivider + 2 * static_cast<int>(step), '1')) << step;
    const int frequency = (InitialDivider + 2 * static_cast<int>(held.size() - 1)) * 50'000;
    EXPECT_TRUE(WaitFor([&] { return Slot(10) == std::to_string(frequency); }))
        << Slot(10).value_or("(none)");
    EXPECT_EQ(program.Text(LabelId(4)), std::to_wstring(frequency));

    // It steps no more: the next word is the next click's.
    program.Click(BitBtnId(2));
    ASSERT_EQ(Words().size(), held.size() + 1);
    EXPECT_THAT(Words().back(), Word(frequency / 50'000 - 2, '1'));
}

TEST_F(PanelTest, MemoryThenAPresetStoresWithoutSendingAndThePresetRecallsIt) {
    PanelProgram program;
    ASSERT_NE(program.Window(), nullptr);

    program.Click(SpeedButtonId(1));
    EXPECT_TRUE(program.Checked(SpeedButtonId(1)));
    EXPECT_EQ(program.Text(LabelId(6)), L"MEMORY");
    program.Click(BitBtnId(12));
    EXPECT_EQ(Slot(0), "115700000");
    EXPECT_FALSE(program.Checked(SpeedButtonId(1)));
    EXPECT_EQ(program.Text(LabelId(6)), L"");
    EXPECT_EQ(program.Text(LabelId(7)), L"P8");
    EXPECT_EQ(Words().size(), 1u);

    // S and 3 on the keyboard do the same for key "3".
    program.Click(BitBtnId(4));
    program.PressKey('S');
    program.PressKey('3');
    ASSERT_TRUE(WaitFor([] { return Slot(3) == "116700000"; }));
    EXPECT_TRUE(WaitFor([&] { return program.Text(LabelId(7)) == L"P3"; }));
    program.Settle();
    EXPECT_FALSE(program.Checked(SpeedButtonId(1)));
    EXPECT_EQ(Words().size(), 2u);

    // F5 after S stores into key "5", as 5 does; F3 recalls key "3".
    program.Click(BitBtnId(4));
    program.PressKey('S');
    program.PressKey(VK_F5);
    ASSERT_TRUE(WaitFor([] { return Slot(5) == "117700000"; }));
    program.Settle();
    EXPECT_FALSE(program.Checked(SpeedButtonId(1)));
    program.PressKey(VK_F3);
    EXPECT_TRUE(WaitFor([&] { return program.Text(LabelId(2)) == L"FM 106.0"; }));
    EXPECT_TRUE(WaitFor([&] { return program.Text(LabelId(7)) == L"P3"; }));
    program.Settle();
    EXPECT_EQ(Words().size(), 4u);

    // Recall: key "8" tunes to slot 0, sends it and remembers it.
    program.Click(BitBtnId(12));
    EXPECT_EQ(program.Text(LabelId(2)), L"FM 105.0");
    EXPECT_EQ(program.Text(LabelId(7)), L"P8");
    ASSERT_EQ(Words().size(), 5u);
    EXPECT_THAT(Words().back(), Word(InitialDivider, '1'));
    EXPECT_EQ(Slot(10), "115700000");

    // A preset never stored: the box says so, nothing is sent, the raw readout is emptied.
    program.PostClick(BitBtnId(10));
    EXPECT_EQ(program.BoxText(), L"'' is not a valid integer value.");
    program.DismissBox();
    EXPECT_EQ(program.Text(LabelId(4)), L"");
    EXPECT_EQ(program.Text(LabelId(2)), L"FM 105.0");
    EXPECT_EQ(Words().size(), 5u);
}

TEST_F(PanelTest, MuteSendsTheMutedWordTwiceAndTheSoundComingOnOnce) {
    PanelProgram program;
    ASSERT_NE(program.Window(), nullptr);

    program.Click(SpeedButtonId(2));
    EXPECT_TRUE(program.Checked(SpeedButtonId(2)));
    EXPECT_EQ(program.Text(LabelId(5)), L"MUTE");
    EXPECT_EQ(program.Text(LabelId(2)), L"FM 105.0");
    EXPECT_EQ(program.Text(LabelId(1)), L"010100001001000000000011");
    EXPECT_THAT(Words(), ElementsAre(Word(InitialDivider, '1'), Word(InitialDivider, '0'),
                                     Word(InitialDivider, '0')));
    EXPECT_EQ(Slot(10), "115700000");

    program.Click(SpeedButtonId(2));
    EXPECT_FALSE(program.Checked(SpeedButtonId(2)));
    EXPECT_EQ(program.Text(LabelId(5)), L"");
    ASSERT_EQ(Words().size(), 4u);
    EXPECT_THAT(Words().back(), Word(InitialDivider, '1'));

    // M on the keyboard is the same key.
    program.PressKey('M');
    ASSERT_TRUE(WaitForWords(6));
    EXPECT_TRUE(WaitFor([&] { return program.Checked(SpeedButtonId(2)); }));
    EXPECT_THAT(Words().back(), Word(InitialDivider, '0'));
}

TEST_F(PanelTest, InformationBoxNamesTheRegistryKeyAndCountsTheAdaptersAfresh) {
    PanelProgram program;
    ASSERT_NE(program.Window(), nullptr);
    const std::size_t callsBefore = driver.Calls().size();

    for (const bool byKeyboard : {false, true}) {
        if (byKeyboard)
            program.PressKey('I');
        else
            program.PostClick(BitBtnId(13));
        const std::optional<std::wstring> text = program.BoxText();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->find(L"Mirelkan "), 0u) << Narrow(*text);
        EXPECT_NE(text->find(L"FTDI adapters attached now: 1\n"), std::wstring::npos);
        EXPECT_NE(text->find(L"Station memory: HKEY_CURRENT_USER\\Software\\Mirelkan\n"),
                  std::wstring::npos)
            << Narrow(*text);
        EXPECT_NE(text->find(L"OSP-DIN"), std::wstring::npos);
        EXPECT_NE(text->find(L"Licence GPL-3.0-or-later"), std::wstring::npos);
        program.DismissBox();
    }
    // Counted afresh each time; nothing sent.
    EXPECT_EQ(driver.Calls().size(), callsBefore + 2);
    EXPECT_EQ(Words().size(), 1u);
}

// As on Linux, the box's details hold the program's licence and the faces' whole licence texts.
TEST_F(PanelTest, InformationBoxGivesTheLicencesInItsDetails) {
    PanelProgram program;
    ASSERT_NE(program.Window(), nullptr);
    program.PostClick(BitBtnId(13));
    ASSERT_TRUE(program.BoxText());
    const std::optional<std::wstring> details = program.BoxDetails();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->find(L"Mirelkan "), 0u) << Narrow(*details);
    EXPECT_NE(details->find(L"Licence GPL-3.0-or-later"), std::wstring::npos);
    // Each face's own text stands under its heading.
    const std::size_t openDin = details->find(L"OSP-DIN (fonts-opendin)\r\n");
    const std::size_t liberation = details->find(L"Liberation Sans (fonts-liberation2)\r\n");
    ASSERT_NE(openDin, std::wstring::npos);
    ASSERT_NE(liberation, std::wstring::npos);
    const std::wstring_view goals = L"The goals of the Open Font License (OFL)";
    EXPECT_LT(details->find(goals, openDin), liberation);
    EXPECT_NE(details->find(goals, liberation), std::wstring::npos);
    program.DismissBox();
    EXPECT_FALSE(program.BoxOpen());
}

// While the window has the focus, media keys come as WM_APPCOMMAND; wherever the focus is, as
// the hot keys the panel holds.
TEST_F(PanelTest, MediaKeysMuteAndGoThroughThePresets) {
    WriteSlot(2, "98200000");
    WriteSlot(5, "99200000");
    PanelProgram program;
    ASSERT_NE(program.Window(), nullptr);
    const auto appCommand = [&](int command) {
        program.Post(WM_APPCOMMAND, 0, MAKELPARAM(0, command));
    };

    appCommand(APPCOMMAND_MEDIA_NEXTTRACK);
    ASSERT_TRUE(WaitFor([&] { return program.Text(LabelId(7)) == L"P2"; }));
    program.Settle();
    EXPECT_THAT(Words().back(), Word(98'200'000 / 50'000, '1'));
    appCommand(APPCOMMAND_MEDIA_NEXTTRACK);
    ASSERT_TRUE(WaitFor([&] { return program.Text(LabelId(7)) == L"P5"; }));
    appCommand(APPCOMMAND_MEDIA_PREVIOUSTRACK);
    ASSERT_TRUE(WaitFor([&] { return program.Text(LabelId(7)) == L"P2"; }));

    appCommand(APPCOMMAND_MEDIA_PLAY_PAUSE);
    ASSERT_TRUE(WaitFor([&] { return program.Checked(SpeedButtonId(2)); }));
    appCommand(APPCOMMAND_MEDIA_PLAY_PAUSE);
    ASSERT_TRUE(WaitFor([&] { return !program.Checked(SpeedButtonId(2)); }));
    appCommand(APPCOMMAND_MEDIA_STOP);
    ASSERT_TRUE(WaitFor([&] { return program.Checked(SpeedButtonId(2)); }));
    const std::size_t sent = Words().size();
    EXPECT_THAT(Words().back(), Word(98'200'000 / 50'000, '0'));

    // The panel holds the media keys: nobody else may take them while it runs.
    for (const UINT key :
         {VK_MEDIA_PLAY_PAUSE, VK_MEDIA_NEXT_TRACK, VK_MEDIA_PREV_TRACK, VK_MEDIA_STOP}) {
        EXPECT_FALSE(RegisterHotKey(nullptr, 1, MOD_NOREPEAT, key)) << key;
        UnregisterHotKey(nullptr, 1);
    }
    // A hot key pressed anywhere reaches it.
    INPUT next[2] = {};
    next[0].type = next[1].type = INPUT_KEYBOARD;
    next[0].ki.wVk = next[1].ki.wVk = VK_MEDIA_NEXT_TRACK;
    next[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, next, sizeof(INPUT));
    EXPECT_TRUE(WaitFor([&] { return program.Text(LabelId(7)) == L"P5"; }));
    EXPECT_GT(Words().size(), sent);
}

// A steering wheel's seek keys come as fast forward and rewind: 0,1 MHz a command, each
// repeat of a held key one more.
TEST_F(PanelTest, SeekMediaKeysStepATenthOfAMegahertz) {
    WriteSlot(10, "98200000");
    PanelProgram program;
    ASSERT_NE(program.Window(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return program.Text(LabelId(2)) == L"FM 87.5"; }));
    const std::pair<int, const wchar_t*> seeks[] = {
        {APPCOMMAND_MEDIA_FAST_FORWARD, L"FM 87.6"},
        {APPCOMMAND_MEDIA_FAST_FORWARD, L"FM 87.7"},
        {APPCOMMAND_MEDIA_REWIND, L"FM 87.6"},
    };
    for (const auto& [command, display] : seeks) {
        program.Post(WM_APPCOMMAND, 0, MAKELPARAM(0, command));
        ASSERT_TRUE(WaitFor([&] { return program.Text(LabelId(2)) == display; })) << command;
    }
    program.Settle();
    EXPECT_THAT(Words().back(), Word(98'300'000 / 50'000, '1'));
    EXPECT_TRUE(WaitFor([] { return Slot(10) == "98300000"; }));
}

}  // namespace
}  // namespace mirelkan::testing
