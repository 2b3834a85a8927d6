// mirelkan.exe following the tuner board: the stand-in driver's adapters plugged and pulled while
// Windows' messages of USB devices arriving and leaving, and of the system resuming, are sent to
// its window as Windows sends them.
#include <windows.h>

#include <dbt.h>

#include <gmock/gmock.h>

#include <cstddef>
#include <thread>

#include "tests/win32/panel_fixture.h"

namespace mirelkan::testing {
namespace {

using ::testing::AllOf;
using ::testing::Property;

constexpr const wchar_t* Adapter =
    L"\\\\?\\USB#VID_0403&PID_6001#A50285BI#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
constexpr const wchar_t* Mouse =
    L"\\\\?\\USB#VID_046D&PID_C52B#5&1a2b3c4d&0&2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";

// Longer than the panel waits for the bus to be quiet.
constexpr auto PastQuietBus = 1500ms;

auto Word(int divider, char soundBit) {
    return AllOf(Property(&LatchedWord::Divider, divider),
                 Property(&LatchedWord::SoundBit, soundBit));
}

// WM_DEVICECHANGE of a USB device's interface, laid out as Windows lays it out.
void SendDeviceChange(HWND window, WPARAM event, const std::wstring& name) {
    constexpr std::size_t nameAt = offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name);
    std::vector<std::byte> data(nameAt + (name.size() + 1) * sizeof(wchar_t));
    auto& device = *reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W*>(data.data());
    device.dbcc_size = static_cast<DWORD>(data.size());
    device.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    device.dbcc_classguid = {
        0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};
    std::copy(name.begin(), name.end(), device.dbcc_name);
    SendMessageW(window, WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(data.data()));
}

// The text is set first in the handler that shows it: the rest of the handler is waited for too.
bool WaitForText(PanelProgram& program, int id, const std::wstring& text) {
    const bool shown = WaitFor([&] { return program.Text(id) == text; });
    program.Settle();
    return shown;
}

// Whether the control is drawn at all: the sign and the preset's number share a place.
bool Shown(PanelProgram& program, int id) { return IsWindowVisible(program.Control(id)) != FALSE; }

using BoardFollowing = PanelTest;

TEST_F(BoardFollowing, PulledBoardShowsNoTunerAndOnItsReturnGetsTheCurrentWordAgain) {
    WriteSlot(1, "115700000");
    PanelProgram program;
    const HWND window = program.Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForWords(1));
    EXPECT_EQ(program.Text(LabelId(7)), L"P1");
    EXPECT_EQ(program.Text(LabelId(9)), L"");
    EXPECT_TRUE(Shown(program, LabelId(7)));
    EXPECT_FALSE(Shown(program, LabelId(9)));

    driver.Attach(0);
    SendDeviceChange(window, DBT_DEVICEREMOVECOMPLETE, Adapter);
    ASSERT_TRUE(WaitForText(program, LabelId(9), L"NO TUNER"));
    EXPECT_EQ(program.Text(LabelId(7)), L"");
    EXPECT_FALSE(Shown(program, LabelId(7)));
    EXPECT_TRUE(Shown(program, LabelId(9)));
    EXPECT_EQ(program.Text(LabelId(3)), L"0");
    EXPECT_EQ(Words().size(), 1u);

    // The keys still tune and remember meanwhile; nothing reaches the tuner, and the sign stays
    // where the preset stands.
    program.Click(BitBtnId(3));
    EXPECT_EQ(program.Text(LabelId(2)), L"FM 105.1");
    EXPECT_EQ(Slot(10), "115800000");
    program.Click(BitBtnId(2));
    EXPECT_EQ(program.Text(LabelId(2)), L"FM 105.0");
    EXPECT_EQ(program.Text(LabelId(7)), L"");
    EXPECT_EQ(program.Text(LabelId(9)), L"NO TUNER");
    EXPECT_EQ(Words().size(), 1u);

    // Another USB device coming is no board.
    driver.Attach(1);
    SendDeviceChange(window, DBT_DEVICEARRIVAL, Mouse);
    std::this_thread::sleep_for(PastQuietBus);
    EXPECT_EQ(program.Text(LabelId(9)), L"NO TUNER");
    EXPECT_EQ(Words().size(), 1u);

    // The frequency is not remembered anew on the board's return: it has not changed.
    WriteSlot(10, "100000000");
    SendDeviceChange(window, DBT_DEVICEARRIVAL, Adapter);
    ASSERT_TRUE(WaitForWords(2));
    EXPECT_THAT(Words().back(), Word(InitialDivider, '1'));
    EXPECT_TRUE(WaitForText(program, LabelId(9), L"")) << Narrow(program.Text(LabelId(9)));
    EXPECT_EQ(program.Text(LabelId(7)), L"P1");
    EXPECT_TRUE(Shown(program, LabelId(7)));
    EXPECT_FALSE(Shown(program, LabelId(9)));
    EXPECT_EQ(program.Text(LabelId(3)), L"1");
    EXPECT_EQ(Slot(10), "100000000");
}

TEST_F(BoardFollowing, NoBoardAtTheStartShowsNoTunerUntilOneArrives) {
    driver.Attach(0);
    PanelProgram program;
    const HWND window = program.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(program.Text(LabelId(9)), L"NO TUNER");
    EXPECT_EQ(program.Text(LabelId(3)), L"0");

    driver.Attach(1);
    SendDeviceChange(window, DBT_DEVICEARRIVAL, Adapter);
    ASSERT_TRUE(WaitForWords(1));
    EXPECT_THAT(Words().back(), Word(InitialDivider, '1'));
    EXPECT_TRUE(WaitForText(program, LabelId(9), L""));
    EXPECT_EQ(program.Text(LabelId(3)), L"1");
}

// A reset brings the board back several times within a fraction of a second.
TEST_F(BoardFollowing, ABurstOfArrivalsAndRemovalsGetsOneWordOnceTheBusIsQuiet) {
    PanelProgram program;
    const HWND window = program.Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForWords(1));

    for (int reset = 0; reset < 3; ++reset) {
        SendDeviceChange(window, DBT_DEVICEREMOVECOMPLETE, Adapter);
        SendDeviceChange(window, DBT_DEVICEARRIVAL, Adapter);
    }
    ASSERT_TRUE(WaitForWords(2));
    std::this_thread::sleep_for(PastQuietBus);
    EXPECT_EQ(Words().size(), 2u);
    EXPECT_THAT(Words().back(), Word(InitialDivider, '1'));
    EXPECT_EQ(program.Text(LabelId(9)), L"");
}

// Windows tells of a resume twice when a user woke the system: the board gets one word, muted
// when the radio is.
TEST_F(BoardFollowing, ResumeSendsTheCurrentWordAgainMutedWhenMuted) {
    PanelProgram program;
    const HWND window = program.Window();
    ASSERT_NE(window, nullptr);
    program.Click(SpeedButtonId(2));
    ASSERT_TRUE(WaitForWords(3));

    SendMessageW(window, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
    SendMessageW(window, WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0);
    ASSERT_TRUE(WaitForWords(4));
    std::this_thread::sleep_for(PastQuietBus);
    EXPECT_EQ(Words().size(), 4u);
    EXPECT_THAT(Words().back(), Word(InitialDivider, '0'));
    EXPECT_TRUE(program.Checked(SpeedButtonId(2)));
    EXPECT_EQ(program.Text(LabelId(5)), L"MUTE");
    EXPECT_EQ(program.Text(LabelId(9)), L"");
}

}  // namespace
}  // namespace mirelkan::testing
