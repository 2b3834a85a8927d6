// mirelkan.exe's car features, as the Linux panel has them: the station's name, the full screen
// and its notices, holding a preset key to store, and MEMORY's time-out.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "tests/win32/panel_fixture.h"
#include "win32/car_face_sheet.h"
#include "win32/error_box.h"
#include "win32/form1.h"
#include "win32/form_layout.h"
#include "win32/information_box.h"

namespace mirelkan::testing {
namespace {

void WriteName(int slot, const std::wstring& name) {
    const std::wstring value = std::to_wstring(slot);
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Mirelkan\\Names", value.c_str(), REG_SZ,
                    name.c_str(), static_cast<DWORD>((name.size() + 1) * sizeof(wchar_t)));
}

std::optional<std::string> Value(const char* name) {
    char text[256] = {};
    DWORD size = sizeof text;
    if (RegGetValueA(HKEY_CURRENT_USER, "Software\\Mirelkan", name, RRF_RT_REG_SZ, nullptr, text,
                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::string(text);
}

RECT MonitorOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcMonitor;
}

bool FillsItsMonitor(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    const RECT monitor = MonitorOf(window);
    return EqualRect(&frame, &monitor) && (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == 0;
}

bool Windowed(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    const RECT monitor = MonitorOf(window);
    return !EqualRect(&frame, &monitor) &&
           (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
}

LPARAM Middle(HWND key) {
    RECT area{};
    GetClientRect(key, &area);
    return MAKELPARAM(area.right / 2, area.bottom / 2);
}

// Named in UTF-16 in the registry, whatever the code page: the name stands under the frequency
// while its key holds the station, and goes with a step away.
TEST_F(PanelTest, StationNameStandsUnderTheFrequencyWhileItsKeyHoldsTheStation) {
    const std::wstring name = L"Ελληνικό Радио \u266A";
    WriteSlot(10, "98200000");
    WriteSlot(3, "98200000");
    WriteName(3, name);
    PanelProgram program;
    ASSERT_NE(program.Window(), nullptr);
    EXPECT_EQ(program.Text(LabelId(7)), L"P3");
    EXPECT_EQ(program.Text(LabelId(10)), name);

    program.Click(BitBtnId(3));
    EXPECT_TRUE(WaitFor([&] { return program.Text(LabelId(10)).empty(); }))
        << Narrow(program.Text(LabelId(10)));
    program.Click(BitBtnId(7));
    EXPECT_TRUE(WaitFor([&] { return program.Text(LabelId(10)) == name; }));
}

std::optional<std::wstring> StoredName(int slot) {
    wchar_t text[512] = {};
    DWORD size = sizeof text;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Mirelkan\\Names", std::to_wstring(slot).c_str(),
                     RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(text);
}

// mirelkan.exe name N "...": kept in the registry in UTF-16, and the running panel shows it at
// once; an empty name clears it. Nothing is sent to the tuner.
TEST_F(PanelTest, StationNameFromTheCommandLineWithAndWithoutAPanel) {
    const std::wstring name = L"Jazz à Zürich ♪";
    const CommandRun alone = RunCommand({L"name", L"8", name});
    EXPECT_EQ(alone.exitStatus, 0u) << alone.errors;
    EXPECT_EQ(StoredName(0), name);

    WriteSlot(10, "98200000");
    WriteSlot(3, "98200000");
    PanelProgram program;
    ASSERT_NE(program.Window(), nullptr);
    ASSERT_TRUE(WaitForWords(1));
    EXPECT_EQ(program.Text(LabelId(10)), L"");
    const CommandRun named = RunCommand({L"name", L"3", name});
    EXPECT_EQ(named.exitStatus, 0u) << named.errors;
    EXPECT_EQ(StoredName(3), name);
    EXPECT_TRUE(WaitFor([&] { return program.Text(LabelId(10)) == name; }))
        << Narrow(program.Text(LabelId(10)));
    EXPECT_EQ(RunCommand({L"name", L"3", L""}).exitStatus, 0u);
    EXPECT_TRUE(WaitFor([&] { return program.Text(LabelId(10)).empty(); }));
    EXPECT_EQ(StoredName(3), std::nullopt);
    EXPECT_EQ(Words().size(), 1u);
    EXPECT_FALSE(program.BoxOpen());
}

TEST_F(PanelTest, FullScreenFillsTheMonitorAndF11EscapeAndHoldingILeaveIt) {
    PanelProgram program({L"--fullscreen"});
    const HWND window = program.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(FillsItsMonitor(window));
    // The frequency display within the monitor.
    RECT display{};
    GetWindowRect(program.Control(LabelId(2)), &display);
    RECT inside{};
    const RECT monitor = MonitorOf(window);
    EXPECT_TRUE(IntersectRect(&inside, &display, &monitor) && EqualRect(&inside, &display));

    program.PressKey(VK_F11);
    EXPECT_TRUE(WaitFor([&] { return Windowed(window); }));
    program.PressKey(VK_F11);
    EXPECT_TRUE(WaitFor([&] { return FillsItsMonitor(window); }));
    program.PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return Windowed(window); }));
    // Windowed, Escape does nothing.
    program.PressKey(VK_ESCAPE);
    program.Settle();
    EXPECT_TRUE(Windowed(window));

    // Without a keyboard: "i" held fills the screen, and held again leaves it; no box opens.
    const HWND info = program.Control(BitBtnId(13));
    for (const auto& arrived : {&FillsItsMonitor, &Windowed}) {
        PostMessageW(info, WM_LBUTTONDOWN, MK_LBUTTON, Middle(info));
        EXPECT_TRUE(WaitFor([&] { return arrived(window); }));
        SendMessageW(info, WM_LBUTTONUP, 0, Middle(info));
        program.Settle();
        EXPECT_FALSE(program.BoxOpen());
    }
}

// The window of the program's thread that has the keyboard now.
HWND Focused(HWND panel) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(panel, nullptr), &thread);
    return thread.hwndFocus;
}

// Over the full-screen face "i" opens a sheet of the car face over the whole monitor, without
// the station files' keys: a tap on it closes it, a drag over its text scrolls it and leaves it
// open, "i" closes it; each time the panel has the keyboard again and its keys work at once.
TEST_F(PanelTest, FullScreenTheInformationBoxIsASheetATapOrIClosesAndTheKeysWorkAfter) {
    PanelProgram program({L"--fullscreen"});
    const HWND window = program.Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForWords(1));
    const HDC screen = GetDC(nullptr);
    const double perMm = std::max(GetDeviceCaps(screen, LOGPIXELSY) / 25.4, 5.25);
    ReleaseDC(nullptr, screen);

    program.PostClick(BitBtnId(13));
    HWND box = program.Box();
    ASSERT_NE(box, nullptr);
    RECT frame{};
    GetWindowRect(box, &frame);
    const RECT monitor = MonitorOf(window);
    EXPECT_TRUE(EqualRect(&frame, &monitor));
    EXPECT_EQ(GetWindowLongW(box, GWL_STYLE) & WS_CAPTION, 0);
    wchar_t shown[4096] = {};
    GetWindowTextW(GetDlgItem(box, win32::SheetTextId), shown, 4096);
    EXPECT_THAT(Narrow(shown), ::testing::HasSubstr("FTDI adapters attached now: 1\r\n"));
    EXPECT_EQ(GetDlgItem(box, win32::ExportStationsId), nullptr);
    EXPECT_EQ(GetDlgItem(box, win32::ImportStationsId), nullptr);
    RECT key{};
    GetClientRect(GetDlgItem(box, IDOK), &key);
    EXPECT_GE(std::min(key.right, key.bottom), 12 * perMm);
    PostMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageW(box, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_TRUE(WaitFor([&] { return !program.BoxOpen(); }));
    EXPECT_TRUE(WaitFor([&] { return Focused(window) == window; }));
    program.PressKey(VK_RIGHT);
    EXPECT_TRUE(WaitForWords(2));

    program.PostClick(BitBtnId(13));
    box = program.Box();
    ASSERT_NE(box, nullptr);
    // The licences open under the text, scrolled to, taller than any screen.
    const HWND text = GetDlgItem(box, win32::SheetTextId);
    const auto scrolled = [&] {
        return reinterpret_cast<INT_PTR>(GetPropW(text, win32::SheetScrolledProperty));
    };
    PostMessageW(GetDlgItem(box, win32::SheetDetailsKeyId), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return scrolled() > 0; }));
    const INT_PTR atTheDetails = scrolled();
    RECT area{};
    GetClientRect(text, &area);
    const int x = area.right / 3, y = area.bottom / 4;
    PostMessageW(text, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    for (int step = 1; step <= 4; ++step)
        PostMessageW(text, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + step * area.bottom / 8));
    PostMessageW(text, WM_LBUTTONUP, 0, MAKELPARAM(x, y + area.bottom / 2));
    EXPECT_TRUE(WaitFor([&] { return scrolled() < atTheDetails; }));
    program.Settle();
    EXPECT_TRUE(program.BoxOpen());
    // To OK, which the sheet gives the keyboard when it opens.
    const HWND ok = GetDlgItem(box, IDOK);
    PostMessageW(ok, WM_KEYDOWN, 'I', 1);
    PostMessageW(ok, WM_KEYUP, 'I', 1 | (3u << 30));
    EXPECT_TRUE(WaitFor([&] { return !program.BoxOpen(); }));
    EXPECT_TRUE(WaitFor([&] { return Focused(window) == window; }));
    program.Click(BitBtnId(3));
    EXPECT_TRUE(WaitForWords(3));
    EXPECT_TRUE(program.Running());
}

// A start that fails before its window opens shows its sheet in the face the night setting
// gives, by day where there is none.
TEST_F(PanelTest, AFailedStartsSheetWearsTheNightSetting) {
    EXPECT_EQ(win32::StartFace(), front::PanelFace::Day);
    for (const auto& [setting, face] :
         {std::pair{"1", front::PanelFace::Night}, std::pair{"0", front::PanelFace::Day}}) {
        SCOPED_TRACE(setting);
        RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Mirelkan", "Night", REG_SZ, setting, 2);
        EXPECT_EQ(win32::StartFace(), face);
    }
}

// Every control's place on the screen, by its id, and whether it is shown.
struct Shown {
    RECT at;
    bool visible;
    bool operator==(const Shown& other) const {
        return EqualRect(&at, &other.at) && visible == other.visible;
    }
};

std::map<int, Shown> ControlsOf(PanelProgram& program) {
    std::map<int, Shown> shown;
    for (const win32::FormControl& control : win32::FormControls()) {
        const HWND window = program.Control(control.id);
        RECT at{};
        GetWindowRect(window, &at);
        shown[control.id] = {at, IsWindowVisible(window) != FALSE};
    }
    return shown;
}

// The real program fills the monitor with the car face: every control shown lies on it, the keys,
// the readout panel and the display window none over another, the whole covering nine tenths of
// it each way, preset and step keys at least 12 mm; the station's name stays under the frequency
// (and stands on its key too). F11 gives back the window exactly as it was laid out.
TEST_F(PanelTest, FullScreenTheCarFaceFillsTheMonitorAndF11GivesTheWindowBack) {
    PanelProgram program;
    const HWND window = program.Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Windowed(window); }));
    RECT frame{};
    GetWindowRect(window, &frame);
    const std::map<int, Shown> windowed = ControlsOf(program);

    program.PressKey(VK_F11);
    ASSERT_TRUE(WaitFor([&] { return FillsItsMonitor(window); }));
    program.Settle();
    const RECT monitor = MonitorOf(window);
    const std::map<int, Shown> full = ControlsOf(program);
    EXPECT_TRUE(full.at(LabelId(10)).visible);
    RECT covered{};
    std::vector<RECT> side;
    const HDC screen = GetDC(nullptr);
    const double perMm = GetDeviceCaps(screen, LOGPIXELSY) / 25.4;
    ReleaseDC(nullptr, screen);
    for (const win32::FormControl& control : win32::FormControls()) {
        const Shown& shown = full.at(control.id);
        if (!shown.visible) continue;
        SCOPED_TRACE(control.id);
        RECT inside{};
        EXPECT_TRUE(IntersectRect(&inside, &shown.at, &monitor) && EqualRect(&inside, &shown.at));
        UnionRect(&covered, &covered, &shown.at);
        if (control.kind == win32::ControlKind::Readout ||
            control.kind == win32::ControlKind::Indicator)
            continue;
        for (const RECT& other : side) EXPECT_FALSE(IntersectRect(&inside, &shown.at, &other));
        side.push_back(shown.at);
        if (control.kind == win32::ControlKind::PresetKey ||
            control.kind == win32::ControlKind::StepKey) {
            EXPECT_GE(
                std::min(shown.at.right - shown.at.left, shown.at.bottom - shown.at.top) / perMm,
                12.0);
        }
    }
    EXPECT_GE(covered.right - covered.left, 0.9 * (monitor.right - monitor.left));
    EXPECT_GE(covered.bottom - covered.top, 0.9 * (monitor.bottom - monitor.top));

    program.PressKey(VK_F11);
    ASSERT_TRUE(WaitFor([&] { return Windowed(window); }));
    program.Settle();
    RECT back{};
    GetWindowRect(window, &back);
    EXPECT_TRUE(EqualRect(&back, &frame));
    EXPECT_EQ(ControlsOf(program), windowed);
}

// Full screen, an error opens no box: the display window says it in a word, the whole message
// goes to standard error, and the next key ends the notice.
TEST_F(PanelTest, FullScreenAnErrorIsANoticeInTheDisplayWindowAndNoBox) {
    PanelProgram program({L"--fullscreen"});
    ASSERT_NE(program.Window(), nullptr);
    ASSERT_TRUE(WaitForWords(1));
    program.Click(BitBtnId(1));
    program.Settle();
    EXPECT_FALSE(program.BoxOpen());
    const HWND notice = program.Control(LabelId(8));
    EXPECT_EQ(program.Text(LabelId(8)), L"EMPTY");
    EXPECT_TRUE(IsWindowVisible(notice));
    EXPECT_THAT(program.Errors(), ::testing::HasSubstr("'' is not a valid integer value.\n"));
    EXPECT_EQ(Words().size(), 1u);

    program.Click(BitBtnId(3));
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(notice); }));
    EXPECT_TRUE(WaitForWords(2));
}

// Held for a moment, a preset key stores the station while the finger is still down, and its
// release recalls nothing; nothing is sent.
TEST_F(PanelTest, HoldingAPresetKeyStoresTheStationThereAndSaysSo) {
    PanelProgram program;
    ASSERT_NE(program.Window(), nullptr);
    ASSERT_TRUE(WaitForWords(1));
    program.Click(BitBtnId(3));
    ASSERT_TRUE(WaitForWords(2));

    const HWND five = program.Control(BitBtnId(9));
    PostMessageW(five, WM_LBUTTONDOWN, MK_LBUTTON, Middle(five));
    EXPECT_TRUE(WaitFor([&] { return program.Text(LabelId(8)) == L"P5\nSTORED"; }))
        << Narrow(program.Text(LabelId(8)));
    EXPECT_TRUE(IsWindowVisible(program.Control(LabelId(8))));
    EXPECT_EQ(Slot(5), "115800000");
    EXPECT_EQ(program.Text(LabelId(7)), L"P5");
    SendMessageW(five, WM_LBUTTONUP, 0, Middle(five));
    program.Settle();
    EXPECT_EQ(Words().size(), 2u);
    EXPECT_FALSE(program.BoxOpen());

    // A tap recalls as ever.
    program.Click(BitBtnId(2));
    ASSERT_TRUE(WaitForWords(3));
    program.Click(BitBtnId(9));
    ASSERT_TRUE(WaitForWords(4));
    EXPECT_EQ(Words().back().Divider(), 115'800'000 / 50'000);
}

// MEMORY then a key stores the station and says so as a hold does; nothing is sent.
TEST_F(PanelTest, MemoryThenAPresetKeyStoresTheStationAndSaysSo) {
    PanelProgram program;
    ASSERT_NE(program.Window(), nullptr);
    ASSERT_TRUE(WaitForWords(1));
    program.Click(BitBtnId(3));
    ASSERT_TRUE(WaitForWords(2));
    program.PressKey('S');
    ASSERT_TRUE(WaitFor([&] { return program.Checked(SpeedButtonId(1)); }));
    program.Click(BitBtnId(9));
    EXPECT_TRUE(WaitFor([&] { return program.Text(LabelId(8)) == L"P5\nSTORED"; }))
        << Narrow(program.Text(LabelId(8)));
    EXPECT_TRUE(IsWindowVisible(program.Control(LabelId(8))));
    EXPECT_EQ(Slot(5), "115800000");
    program.Settle();
    EXPECT_EQ(Words().size(), 2u);
    EXPECT_FALSE(program.BoxOpen());
    EXPECT_FALSE(program.Checked(SpeedButtonId(1)));
}

// Full screen, MEMORY armed and left comes up again by itself, so that a tap meant to recall
// much later cannot store over the preset.
TEST_F(PanelTest, FullScreenAnArmedMemoryComesUpAgainByItself) {
    PanelProgram program({L"--fullscreen"});
    ASSERT_NE(program.Window(), nullptr);
    program.PressKey('S');
    EXPECT_TRUE(WaitFor([&] { return program.Checked(SpeedButtonId(1)); }));
    EXPECT_EQ(program.Text(LabelId(6)), L"MEMORY");
    EXPECT_TRUE(WaitFor([&] { return !program.Checked(SpeedButtonId(1)); }));
    EXPECT_EQ(program.Text(LabelId(6)), L"");
    program.Click(BitBtnId(1));
    EXPECT_EQ(Slot(1), std::nullopt);
    EXPECT_EQ(program.Text(LabelId(8)), L"EMPTY");
}

std::wstring ClockText(int minute) {
    wchar_t text[8];
    swprintf(text, 8, L"%02d:%02d", minute / 60 % 24, minute % 60);
    return text;
}

// N, the command line and the clock switch the face of the running panel at once, and the
// setting is kept.
TEST_F(PanelTest, NightFaceByNByTheCommandLineAndByTheClock) {
    PanelProgram program;
    const HWND window = program.Window();
    ASSERT_NE(window, nullptr);
    const auto night = [&] { return GetPropW(window, win32::NightFaceProperty) != nullptr; };
    const auto dayAgain = [&] { return !night(); };
    program.Settle();
    EXPECT_FALSE(night());

    program.PressKey('N');
    EXPECT_TRUE(WaitFor(night));
    EXPECT_TRUE(WaitFor([] { return Value("Night") == "1"; }));
    program.PressKey('N');
    EXPECT_TRUE(WaitFor(dayAgain));

    EXPECT_EQ(RunCommand({L"night", L"on"}).exitStatus, 0u);
    EXPECT_TRUE(WaitFor(night));
    EXPECT_EQ(RunCommand({L"night", L"off"}).exitStatus, 0u);
    EXPECT_TRUE(WaitFor(dayAgain));

    // A window of the day around now, and one far from it.
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const int minute = now.wHour * 60 + now.wMinute;
    const CommandRun around =
        RunCommand({L"night", L"auto", ClockText(minute + 1440 - 60), ClockText(minute + 60)});
    EXPECT_EQ(around.exitStatus, 0u) << around.errors;
    EXPECT_TRUE(WaitFor(night));
    const CommandRun away =
        RunCommand({L"night", L"auto", ClockText(minute + 120), ClockText(minute + 180)});
    EXPECT_EQ(away.exitStatus, 0u) << away.errors;
    EXPECT_TRUE(WaitFor(dayAgain));
    EXPECT_TRUE(program.Running());
}

}  // namespace
}  // namespace mirelkan::testing
