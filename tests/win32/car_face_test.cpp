// The Windows car face in the test's own process: its controls painted into pictures, and the
// mouse pointer over it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "front/face_inks.h"
#include "front/full_screen_face.h"
#include "front/night_face.h"
#include "radio/radio.h"
#include "tests/support/recording_pin_port.h"
#include "tests/support/temporary_station_memory.h"
#include "win32/control_ids.h"
#include "win32/faceplate.h"
#include "win32/form1.h"
#include "win32/form_layout.h"
#include "win32/panel_fonts.h"
#include "win32/pixel_picture.h"

#include <commctrl.h>

namespace mirelkan::win32 {
namespace {

// A control of the window as it paints itself, pixel by pixel.
class ControlPicture {
public:
    explicit ControlPicture(HWND control) {
        RECT area{};
        GetClientRect(control, &area);
        width_ = area.right;
        height_ = area.bottom;
        PixelPicture picture(width_, height_);
        const HDC dc = picture.Dc();
        wchar_t kind[16] = {};
        GetClassNameW(control, kind, 16);
        if (lstrcmpiW(kind, WC_STATICW) == 0) {
            // An owner-drawn text is drawn by its parent, as a paint of it asks.
            DRAWITEMSTRUCT item{};
            item.CtlType = ODT_STATIC;
            item.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
            item.itemAction = ODA_DRAWENTIRE;
            item.hwndItem = control;
            item.hDC = dc;
            item.rcItem = area;
            SendMessageW(GetParent(control), WM_DRAWITEM, item.CtlID,
                         reinterpret_cast<LPARAM>(&item));
        } else {
            SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        }
        pixels_ = picture.Pixels();
    }

    bool Is(int x, int y, front::Rgb ink) const {
        return pixels_[y * width_ + x] ==
               (std::uint32_t{ink.red} << 16 | std::uint32_t{ink.green} << 8 | ink.blue);
    }
    // The pixels of an amber, the text's smoothed edges too.
    int AmberPixels() const {
        int count = 0;
        for (const std::uint32_t pixel : pixels_) {
            const int red = pixel >> 16 & 0xff, blue = pixel & 0xff;
            count += red >= 0x80 && red - blue >= 0x80;
        }
        return count;
    }

    // The colours of the two upper corners, squares of a tenth of the height, beside the ring.
    std::set<std::uint32_t> CornerColours() const {
        std::set<std::uint32_t> colours;
        const int side = height_ / 10;
        for (int y = 0; y < side; ++y)
            for (const int x0 : {0, width_ - side})
                for (int x = x0; x < x0 + side; ++x) colours.insert(pixels_[y * width_ + x]);
        return colours;
    }
    // The last column that differs from another picture of the control: the end of the text
    // that one lacks; -1 where none does.
    int LastColumnApartFrom(const ControlPicture& other) const {
        int last = -1;
        for (int y = 0; y < height_; ++y)
            for (int x = last + 1; x < width_; ++x)
                if (pixels_[y * width_ + x] != other.pixels_[y * width_ + x]) last = x;
        return last;
    }
    // Every side of the key, in the middle of its edge, in the ink.
    bool FramedIn(front::Rgb ink) const {
        return Is(1, height_ / 2, ink) && Is(width_ - 2, height_ / 2, ink) &&
               Is(width_ / 2, 1, ink) && Is(width_ / 2, height_ - 2, ink);
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

class CarFace : public ::testing::Test {
protected:
    testing::TemporaryStationMemory memory_;
    testing::RecordingPinPort port_;
    Radio radio_{port_, memory_.Memory()};
    PanelFonts fonts_;
    Faceplate faceplate_;
};

// On the car face an armed MEMORY is seen at a glance, as on Linux: its key framed in amber all
// round, MUTE alike while muted, and "MEMORY" in the same amber on the display window's glass.
// Windowed they keep the faceplate's look.
TEST_F(CarFace, AnArmedMemoryAndAMutedKeyAreFramedInAmberAndMemoryShowsInAmber) {
    radio_.Start();
    TForm1 form(radio_, faceplate_, Showing::FullScreen);
    form.Show(SW_SHOWNOACTIVATE);
    const HWND memoryKey = GetDlgItem(form.Window(), SpeedButtonId(1));
    const HWND muteKey = GetDlgItem(form.Window(), SpeedButtonId(2));
    const front::Rgb amber = front::DayInks.warning;
    EXPECT_FALSE(ControlPicture(memoryKey).FramedIn(amber));
    EXPECT_FALSE(ControlPicture(muteKey).FramedIn(amber));

    radio_.SetMemoryArmed(true);
    radio_.SetMuted(true);
    EXPECT_TRUE(ControlPicture(memoryKey).FramedIn(amber));
    EXPECT_TRUE(ControlPicture(muteKey).FramedIn(amber));
    EXPECT_GT(ControlPicture(GetDlgItem(form.Window(), LabelId(6))).AmberPixels(), 20);

    form.LeaveFullScreen();
    EXPECT_FALSE(ControlPicture(memoryKey).FramedIn(amber));
    EXPECT_EQ(ControlPicture(GetDlgItem(form.Window(), LabelId(6))).AmberPixels(), 0);
    form.ToggleFullScreen();
    radio_.SetMemoryArmed(false);
    EXPECT_FALSE(ControlPicture(memoryKey).FramedIn(amber));
    EXPECT_TRUE(ControlPicture(muteKey).FramedIn(amber));
}

// Full screen the preset keys stand on one even plate, as on Linux: beside its ring each key is
// the recess's one colour, the same on every key, by day and by night.
TEST_F(CarFace, ThePresetKeysStandOnOneEvenPlate) {
    radio_.Start();
    NightFace night(memory_.Memory(), [] { return 0; });
    TForm1 form(radio_, faceplate_, Showing::FullScreen);
    form.FollowNight(night);
    form.Show(SW_SHOWNOACTIVATE);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "night" : "day");
        night.SetOn(dark);
        std::set<std::uint32_t> plate;
        for (const FormControl& control : FormControls()) {
            if (control.presetKey == 0) continue;
            const ControlPicture picture(GetDlgItem(form.Window(), control.id));
            const std::set<std::uint32_t> colours = picture.CornerColours();
            EXPECT_EQ(colours.size(), 1u) << "key " << control.presetKey;
            plate.insert(colours.begin(), colours.end());
        }
        EXPECT_EQ(plate.size(), 1u);
    }
}

// Where a readout's text ends, from the left of the readout panel: the last column its text
// changes.
int TextEnd(HWND readout) {
    const int length = GetWindowTextLengthW(readout);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(readout, text.data(), length + 1)));
    const ControlPicture with(readout);
    SetWindowTextW(readout, L"");
    const ControlPicture without(readout);
    SetWindowTextW(readout, text.c_str());
    RECT at{};
    GetWindowRect(readout, &at);
    MapWindowPoints(nullptr, GetParent(readout), reinterpret_cast<POINT*>(&at), 2);
    return at.left + with.LastColumnApartFrom(without);
}

// Full screen the raw frequency and the adapter count end flush at the readout panel's right, one
// under the other, as on Linux; windowed they stand where the plate has them.
TEST_F(CarFace, TheRawFrequencyAndTheAdapterCountEndFlushAtTheReadoutPanelsRight) {
    radio_.Start();
    TForm1 form(radio_, faceplate_, Showing::FullScreen);
    form.Show(SW_SHOWNOACTIVATE);
    const HWND panel = GetDlgItem(form.Window(), Panel1Id);
    const HWND raw = GetDlgItem(panel, LabelId(4));
    const HWND count = GetDlgItem(panel, LabelId(3));
    RECT inside{};
    GetClientRect(panel, &inside);
    const HDC screen = GetDC(nullptr);
    const double perMm = GetDeviceCaps(screen, LOGPIXELSY) / 25.4;
    ReleaseDC(nullptr, screen);
    const int rawEnd = TextEnd(raw);
    const int countEnd = TextEnd(count);
    ASSERT_GE(rawEnd, 0);
    ASSERT_GE(countEnd, 0);
    // Glyphs end a pixel or two apart within their advance.
    EXPECT_LE(std::abs(rawEnd - countEnd), 2) << rawEnd << " " << countEnd;
    EXPECT_LE(inside.right - 1 - rawEnd, front::FrameClearanceMm * perMm + 2) << rawEnd;

    form.LeaveFullScreen();
    GetClientRect(panel, &inside);
    EXPECT_GT(inside.right - 1 - TextEnd(raw), 2 * (inside.right - 1 - TextEnd(count)));
}

// Handles the window's messages as the program's loop does; only the mouse's when asked, so that
// no timer of the window runs out meanwhile.
void Pump(TForm1& form, bool mouseOnly = false) {
    MSG message;
    while (PeekMessageW(&message, nullptr, mouseOnly ? WM_MOUSEFIRST : 0,
                        mouseOnly ? WM_MOUSELAST : 0, PM_REMOVE)) {
        if (form.PressShortcut(message)) continue;
        form.FollowPointer(message);
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool PumpUntil(TForm1& form, const std::function<bool()>& condition, bool mouseOnly = false) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Pump(form, mouseOnly);
        Sleep(10);
    }
    return true;
}

// Moves the mouse a little, by a mouse or, marked as Windows marks it, by a finger, and handles
// the move's message once it is there, however late a loaded machine delivers it: a move not yet
// handled would merge with the next.
constexpr ULONG_PTR ByMouse = 0;
constexpr ULONG_PTR ByFinger = 0xFF515780;
void MoveMouse(TForm1& form, ULONG_PTR by) {
    POINT before{};
    GetCursorPos(&before);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = 7;
    input.mi.dwFlags = MOUSEEVENTF_MOVE;
    input.mi.dwExtraInfo = by;
    SendInput(1, &input, sizeof input);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    POINT now = before;
    while (now.x == before.x && std::chrono::steady_clock::now() < end) {
        Sleep(1);
        GetCursorPos(&now);
    }
    Pump(form, true);
}

bool PointerDrawn() { return GetCursor() != nullptr; }

// Full screen the pointer is hidden; a move of the mouse shows it, a finger's does not, and it
// hides again once still. Windowed it is drawn.
TEST_F(CarFace, ThePointerShowsOverTheFullScreenFaceOnlyWhileTheMouseMoves) {
    radio_.Start();
    front::PanelTimes times;
    times.pointerStill = std::chrono::milliseconds(200);
    TForm1 form(radio_, faceplate_, Showing::FullScreen, times);
    form.Show(SW_SHOWNOACTIVATE);
    // Above the windows other tests show meanwhile, so that the moves are this window's.
    SetWindowPos(form.Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RECT screen{};
    GetWindowRect(form.Window(), &screen);
    SetCursorPos((screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2);
    EXPECT_TRUE(PumpUntil(form, [] { return !PointerDrawn(); }));

    MoveMouse(form, ByFinger);
    EXPECT_FALSE(PointerDrawn());
    MoveMouse(form, ByMouse);
    // Its message may come a little after the pointer has moved; meanwhile no timer runs out.
    EXPECT_TRUE(PumpUntil(form, PointerDrawn, true));
    EXPECT_TRUE(PumpUntil(form, [] { return !PointerDrawn(); }));

    form.LeaveFullScreen();
    EXPECT_TRUE(PointerDrawn());
    form.ToggleFullScreen();
    EXPECT_FALSE(PointerDrawn());
}

}  // namespace
}  // namespace mirelkan::win32
