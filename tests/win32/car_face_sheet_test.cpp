// A box over the Windows car face as a sheet of it, on the real window at the car PCs' screens:
// its sizes, what closes it and what scrolls it, and its night.
#include "win32/car_face_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "front/car_face_sheet.h"
#include "front/full_screen_face.h"
#include "front/night_face.h"
#include "radio/radio.h"
#include "tests/support/recording_pin_port.h"
#include "tests/support/temporary_station_memory.h"
#include "win32/error_box.h"
#include "win32/faceplate.h"
#include "win32/form1.h"
#include "win32/form_layout.h"
#include "win32/information_box.h"
#include "win32/panel_fonts.h"
#include "win32/pixel_picture.h"

namespace mirelkan::win32 {
namespace {

constexpr SIZE CarScreens[] = {{800, 480}, {1024, 600}, {1280, 400}, {1280, 720}};
// A desktop's resolution: the sheet takes a 7" 800x480 panel's millimetres.
constexpr double DesktopPerMm = 96 / 25.4;
constexpr double PerMm = front::LeastSheetPixelsPerMm;

std::string Named(SIZE screen) {
    return std::to_string(screen.cx) + "x" + std::to_string(screen.cy);
}

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A message as the sheet's loop gets it: taken by the sheet, or dispatched.
void Deliver(CarFaceSheet& sheet, HWND to, UINT message, WPARAM wParam, LPARAM lParam) {
    const MSG delivered{to, message, wParam, lParam, 0, {}};
    if (!sheet.Take(delivered)) SendMessageW(to, message, wParam, lParam);
}

void Tap(CarFaceSheet& sheet, HWND on, POINT at) {
    Deliver(sheet, on, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    Deliver(sheet, on, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

// A finger drawn up over the text by so many pixels, in steps.
void DragUp(CarFaceSheet& sheet, HWND text, POINT from, int pixels) {
    Deliver(sheet, text, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    for (int step = 1; step <= 4; ++step)
        Deliver(sheet, text, WM_MOUSEMOVE, MK_LBUTTON,
                MAKELPARAM(from.x, from.y - pixels * step / 4));
    Deliver(sheet, text, WM_LBUTTONUP, 0, MAKELPARAM(from.x, from.y - pixels));
}

INT_PTR Scrolled(HWND text) {
    return reinterpret_cast<INT_PTR>(GetPropW(text, SheetScrolledProperty));
}

// The mouse wheel turned by so much: down where negative.
WPARAM Wheel(short delta) { return MAKEWPARAM(0, static_cast<WORD>(delta)); }

SheetContent Information() { return {IDI_INFORMATION, InformationText(1), LicenceDetails()}; }

RECT Client(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    return area;
}

POINT Middle(HWND window) {
    const RECT area = Client(window);
    return {area.right / 2, area.bottom / 2};
}

// The ink height of a capital "M" in the font the sheet's text is drawn with.
int CapitalHeight(HWND text) {
    PixelPicture picture(200, 200);
    const RECT all{0, 0, 200, 200};
    FillRect(picture.Dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SelectObject(picture.Dc(), reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
    SetTextColor(picture.Dc(), RGB(0, 0, 0));
    TextOutW(picture.Dc(), 10, 10, L"M", 1);
    const std::vector<std::uint32_t> pixels = picture.Pixels();
    int top = 200, bottom = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if ((pixels[y * 200 + x] & 0xff) < 0x80) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom - top + 1;
}

class CarFaceSheetTest : public ::testing::Test {
protected:
    PanelFonts fonts_;
};

// At each car screen the sheet covers the screen with no frame, its text's capitals stand 4 mm
// and its keys 12 mm each way on a 7" 800x480 panel, and the text scrolls where the screen is too
// short for it.
TEST_F(CarFaceSheetTest, AtEveryCarScreenItCoversTheScreenWithTextAndKeysADriverCanUse) {
    for (const SIZE screen : CarScreens) {
        SCOPED_TRACE(Named(screen));
        CarFaceSheet sheet(nullptr, {0, 0, screen.cx, screen.cy}, DesktopPerMm,
                           front::PanelFace::Day, Information(), 'I');
        const HWND window = sheet.Window();
        ASSERT_NE(window, nullptr);
        RECT frame{};
        GetWindowRect(window, &frame);
        const RECT wanted{0, 0, screen.cx, screen.cy};
        EXPECT_TRUE(EqualRect(&frame, &wanted));
        EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
        const RECT client = Client(window);
        EXPECT_TRUE(EqualRect(&client, &wanted));

        const HWND text = GetDlgItem(window, SheetTextId);
        EXPECT_GE(CapitalHeight(text), front::LeastTextMm * PerMm);
        for (const int id : {IDOK, SheetDetailsKeyId}) {
            SCOPED_TRACE(id);
            const RECT key = Client(GetDlgItem(window, id));
            EXPECT_GE(std::min(key.right, key.bottom), front::LeastTargetMm * PerMm);
        }
        // The text, the licences under it, reach their ends.
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(SheetDetailsKeyId, BN_CLICKED), 0);
        EXPECT_GT(Scrolled(text), 0);
        SendMessageW(text, WM_MOUSEWHEEL, Wheel(-24000), 0);
        const INT_PTR end = Scrolled(text);
        SendMessageW(text, WM_MOUSEWHEEL, Wheel(-120), 0);
        EXPECT_EQ(Scrolled(text), end);
        EXPECT_FALSE(sheet.Closed());
    }
}

// A tap anywhere on it closes it: its ground, its icon, its text, as OK and the key that opened
// it do; its details key and its scroll strip do not, and a drag over its text scrolls it.
TEST_F(CarFaceSheetTest, ATapOrTheOpeningKeyClosesItADragScrollsIt) {
    const RECT screen{0, 0, 800, 480};
    const SheetLayout layout = LayOutSheet(screen, DesktopPerMm, true);
    const auto open = [&] {
        return std::make_unique<CarFaceSheet>(nullptr, screen, DesktopPerMm, front::PanelFace::Day,
                                              Information(), 'I');
    };
    for (const POINT on :
         {POINT{2, 2}, POINT{layout.icon.left + 4, layout.icon.top + 4}, POINT{400, 470}}) {
        SCOPED_TRACE(std::to_string(on.x) + "," + std::to_string(on.y));
        const auto sheet = open();
        Tap(*sheet, sheet->Window(), on);
        EXPECT_TRUE(sheet->Closed());
    }
    {
        const auto sheet = open();
        const HWND text = GetDlgItem(sheet->Window(), SheetTextId);
        Tap(*sheet, text, Middle(text));
        EXPECT_TRUE(sheet->Closed());
    }
    {
        const auto sheet = open();
        const HWND details = GetDlgItem(sheet->Window(), SheetDetailsKeyId);
        Deliver(*sheet, details, BM_CLICK, 0, 0);
        Pump();
        EXPECT_FALSE(sheet->Closed());
        const HWND text = GetDlgItem(sheet->Window(), SheetTextId);
        SendMessageW(text, WM_MOUSEWHEEL, Wheel(24000), 0);
        ASSERT_EQ(Scrolled(text), 0);
        DragUp(*sheet, text, Middle(text), 100);
        EXPECT_EQ(Scrolled(text), 100);
        EXPECT_FALSE(sheet->Closed());
        // The strip: down at its foot is the text's end.
        const RECT area = Client(text);
        Tap(*sheet, text, {area.right - 3, area.bottom - 1});
        EXPECT_GT(Scrolled(text), 100);
        EXPECT_FALSE(sheet->Closed());
        // A finger that wavers less than a drag is still a tap.
        Deliver(*sheet, text, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
        Deliver(*sheet, text, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(101, 102));
        Deliver(*sheet, text, WM_LBUTTONUP, 0, MAKELPARAM(101, 102));
        EXPECT_TRUE(sheet->Closed());
    }
    for (const UINT key : {UINT{'I'}, UINT{VK_RETURN}, UINT{VK_ESCAPE}}) {
        SCOPED_TRACE(key);
        const auto sheet = open();
        SetFocus(GetDlgItem(sheet->Window(), IDOK));
        Deliver(*sheet, GetDlgItem(sheet->Window(), IDOK), WM_KEYDOWN, key, 1);
        Pump();
        EXPECT_TRUE(sheet->Closed());
    }
}

// WCAG 2 relative luminance of a pixel, 0 for black to 1 for white.
double Luminance(std::uint32_t pixel) {
    const auto linear = [](std::uint32_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel >> 16 & 0xff) + 0.7152 * linear(pixel >> 8 & 0xff) +
           0.0722 * linear(pixel & 0xff);
}

double Lightest(const std::vector<std::uint32_t>& pixels) {
    double lightest = 0;
    for (const std::uint32_t pixel : pixels) lightest = std::max(lightest, Luminance(pixel));
    return lightest;
}

// A window and its children as they paint themselves, each where it stands in the window.
std::vector<std::uint32_t> PictureOf(HWND window) {
    const RECT area = Client(window);
    PixelPicture picture(area.right, area.bottom);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture.Dc()), PRF_CLIENT);
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        RECT at{};
        GetWindowRect(child, &at);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&at), 2);
        POINT previous{};
        SetViewportOrgEx(picture.Dc(), at.left, at.top, &previous);
        const HRGN clip = CreateRectRgn(at.left, at.top, at.right, at.bottom);
        SelectClipRgn(picture.Dc(), clip);
        SendMessageW(child, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture.Dc()), PRF_CLIENT);
        SelectClipRgn(picture.Dc(), nullptr);
        DeleteObject(clip);
        SetViewportOrgEx(picture.Dc(), previous.x, previous.y, nullptr);
    }
    return picture.Pixels();
}

// By night no pixel of the sheet, the "i" box's with its details open or an error's, is lighter
// than the lightest of the night face's keys, opened by night or turned to it while open; by day
// it is the desktop's.
TEST_F(CarFaceSheetTest, ByNightNoPixelIsLighterThanTheNightFacesLightestKey) {
    testing::TemporaryStationMemory memory;
    testing::RecordingPinPort port;
    Radio radio(port, memory.Memory());
    radio.Start();
    const Faceplate faceplate;
    NightFace night(memory.Memory(), [] { return 0; });
    TForm1 form(radio, faceplate, Showing::FullScreen);
    form.FollowNight(night);
    form.Show(SW_SHOWNOACTIVATE);
    night.SetOn(true);
    double lightestKey = 0;
    for (const FormControl& control : FormControls()) {
        if (control.kind == ControlKind::Readout || control.kind == ControlKind::Indicator ||
            control.kind == ControlKind::Panel)
            continue;
        const HWND key = GetDlgItem(form.Window(), control.id);
        const RECT area = Client(key);
        PixelPicture picture(area.right, area.bottom);
        SendMessageW(key, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture.Dc()), PRF_CLIENT);
        lightestKey = std::max(lightestKey, Lightest(picture.Pixels()));
    }
    ASSERT_GT(lightestKey, 0);

    const SheetContent error{IDI_ERROR, ErrorBoxText("Failed to set data for '10'"), {}};
    for (const SheetContent& content : {Information(), error}) {
        for (const SIZE screen : CarScreens) {
            SCOPED_TRACE(Named(screen));
            CarFaceSheet dark(form.Window(), {0, 0, screen.cx, screen.cy}, DesktopPerMm,
                              front::PanelFace::Night, content, 0);
            if (!content.details.empty())
                SendMessageW(dark.Window(), WM_COMMAND, MAKEWPARAM(SheetDetailsKeyId, BN_CLICKED),
                             0);
            EXPECT_LE(Lightest(PictureOf(dark.Window())), lightestKey);
            // The night come while the sheet is open, by the clock or a command.
            CarFaceSheet turned(form.Window(), {0, 0, screen.cx, screen.cy}, DesktopPerMm,
                                front::PanelFace::Day, content, 0);
            turned.Wear(front::PanelFace::Night);
            EXPECT_LE(Lightest(PictureOf(turned.Window())), lightestKey);
            CarFaceSheet light(form.Window(), {0, 0, screen.cx, screen.cy}, DesktopPerMm,
                               front::PanelFace::Day, content, 0);
            EXPECT_GT(Lightest(PictureOf(light.Window())), lightestKey);
        }
    }
}

}  // namespace
}  // namespace mirelkan::win32
