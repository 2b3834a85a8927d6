/*
 * Builds, paints and runs a message box that covers a whole screen. LayOutSheet turns millimetres
 * into pixel rectangles, and from them the dialog's WM_INITDIALOG, raised while CarFaceSheet is
 * constructed, makes the text control and the keys. Both window procedures reach the same Parts
 * through GWLP_USERDATA, so scrolling, painting and keys work on one state. Closing sets a flag
 * and destroys nothing: RunSheet, or another loop that hands its messages to Take, watches Closed,
 * and the windows go with the CarFaceSheet object.
 */
#include "win32/car_face_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "front/car_face_sheet.h"
#include "front/full_screen_face.h"
#include "front/program_title.h"
#include "win32/empty_dialog.h"
#include "win32/full_screen_layout.h"
#include "win32/panel_fonts.h"
#include "win32/wide_text.h"

namespace mirelkan::win32 {

namespace {

constexpr wchar_t TextClass[] = L"MirelkanSheetText";
constexpr wchar_t ShowDetails[] = L"Show Details...";
constexpr wchar_t HideDetails[] = L"Hide Details...";
// Between the sheet's edge, its icon, its text and its keys.
constexpr double MarginMm = 2;
constexpr double IconMm = 8;
// The text's scroll strip: as wide as half a key, for a finger.
constexpr double ScrollStripMm = front::LeastTargetMm / 2;
// How far a finger goes before a touch of the text is a drag that scrolls, not a tap.
constexpr double DragMm = 1.5;

// Rounded up, so that a least size in millimetres is not undercut: at 3.78 pixels per mm, 1.5 mm
// is 5.67 and becomes 6.
int Pixels(double mm, double perMm) { return static_cast<int>(std::ceil(mm * perMm)); }

COLORREF ColourOf(front::Rgb ink) { return RGB(ink.red, ink.green, ink.blue); }

// The caller owns the font and deletes it. LayOutSheet and the constructor ask for the same
// height, so the lines counted in the layout are as high as the lines drawn.
HFONT SheetFont(int textHeight) {
    return PanelFonts::Create(Face::Readout, FontHeightFor(Face::Readout, textHeight));
}

struct Colours {
    COLORREF ground, key, keyEdge, text, thumb;
};

// By day a key has the same system colour as the ground, and DrawKey sets it off with a raised
// edge instead.
Colours ColoursFor(front::PanelFace face) {
    if (face == front::PanelFace::Night) {
        const front::SheetInks& night = front::NightSheetInks;
        return {ColourOf(night.ground), ColourOf(night.key), ColourOf(night.keyEdge),
                ColourOf(night.text), ColourOf(night.thumb)};
    }
    return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNSHADOW),
            GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNSHADOW)};
}

void Fill(HDC dc, const RECT& area, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

// FrameRect's border is one pixel thick, so a wider frame is drawn as rings going inwards. The
// area is a copy: shrinking it leaves the caller's rectangle whole.
void Frame(HDC dc, RECT area, COLORREF colour, int width) {
    for (int ring = 0; ring < width; ++ring) {
        const HBRUSH brush = CreateSolidBrush(colour);
        FrameRect(dc, &area, brush);
        DeleteObject(brush);
        InflateRect(&area, -1, -1);
    }
}

}  // namespace

// The rectangles count from the sheet's own corner, not the desktop's: on a second monitor from
// 1920 to 3840 the width is 1920 and the icon still lies one margin from the left. The DC serves
// to measure with the sheet's font; nothing is drawn in it.
SheetLayout LayOutSheet(const RECT& screen, double pixelsPerMm, bool details) {
    const double perMm = front::SheetPixelsPerMm(pixelsPerMm);
    SheetLayout layout{};
    layout.textHeight = Pixels(front::LeastTextMm, perMm);
    const int margin = Pixels(MarginMm, perMm);
    const int icon = Pixels(IconMm, perMm);
    const int key = Pixels(front::LeastTargetMm, perMm);
    const int width = screen.right - screen.left;
    const int height = screen.bottom - screen.top;
    layout.icon = {margin, margin, margin + icon, margin + icon};
    const int keysTop = height - margin - key;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HFONT font = SheetFont(layout.textHeight);
    const HGDIOBJ previous = SelectObject(dc, font);
    // Whole lines high, so that no line is cut across where the text goes on below.
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int line = std::max(1, static_cast<int>(metrics.tmHeight));
    const int lines = std::max(1, (keysTop - 2 * margin) / line);
    // Runs to the screen's right edge, so that the scroll strip inside it lies at the very edge;
    // TextArea keeps the words clear of the strip.
    layout.text = {margin + icon + margin, margin, width, margin + lines * line};
    layout.scrollStrip = Pixels(ScrollStripMm, perMm);
    layout.ok = {width - margin - 2 * key, keysTop, width - margin, keysTop + key};
    if (details) {
        // As wide as its longer caption and a key's height of room.
        SIZE caption{};
        GetTextExtentPoint32W(dc, ShowDetails, lstrlenW(ShowDetails), &caption);
        SIZE hide{};
        GetTextExtentPoint32W(dc, HideDetails, lstrlenW(HideDetails), &hide);
        const int wide = std::max(
            {2 * key, static_cast<int>(caption.cx) + key, static_cast<int>(hide.cx) + key});
        layout.details = {layout.ok.left - margin - wide, keysTop, layout.ok.left - margin,
                          keysTop + key};
    }
    // A font still selected into a DC cannot be deleted, so the former one goes back first.
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
    return layout;
}

// The state behind the sheet, which both window procedures hold as a raw pointer, so it must
// outlive the windows. The members down to gap are initialised by position in CarFaceSheet's
// constructor: their order here and there must agree.
struct CarFaceSheet::Parts {
    HWND owner;
    RECT screen;
    front::PanelFace face;
    Colours colours;
    SheetContent content;
    UINT openingKey;
    SheetLayout layout;
    int dragDistance;
    int gap;  // between the text and its scroll strip
    HFONT font = nullptr;
    HWND sheet = nullptr;
    HWND text = nullptr;
    bool detailsShown = false;
    bool closed = false;

    // The text, scrolled.
    int scrolled = 0;
    int textHeight = 0;  // of all its lines, in pixels
    // A touch of the text: where it began, how far the text was scrolled then, and whether it
    // has become a drag, or is on the scroll strip.
    POINT pressedAt{};
    int pressedScroll = 0;
    bool pressed = false;
    bool dragging = false;
    bool onStrip = false;

    std::wstring Shown() const {
        return WithReturns(detailsShown ? content.text + L"\n\n" + content.details : content.text);
    }
    // Where the words go. The strip's room is left free even when the text fits and no strip is
    // drawn, so that the line breaks, and with them the measured height, do not depend on whether
    // it scrolls.
    RECT TextArea() const {
        RECT area{};
        GetClientRect(text, &area);
        area.right -= layout.scrollStrip + gap;
        return area;
    }
    int Room() const {
        RECT area{};
        GetClientRect(text, &area);
        return area.bottom;
    }
    // The largest offset, which puts the text's last line at the bottom: 900 pixels of text in a
    // room of 450 scroll by up to 450, and a text that fits by 0.
    int Farthest() const { return std::max(0, textHeight - Room()); }
    int Measure(const std::wstring& shown) const {
        const HDC dc = GetDC(text);
        const HGDIOBJ previous = SelectObject(dc, font);
        RECT area = TextArea();
        // The breaking flags and the width must be those of PaintText, or the height would not
        // match the lines drawn and the end of the text could lie out of reach.
        DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &area,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        SelectObject(dc, previous);
        ReleaseDC(text, dc);
        return area.bottom - area.top;
    }
    // Callers may pass an offset beyond either end, as a drag or the wheel does; it is held within
    // the text here. Changes of the offset go through here, so that the property and the picture
    // follow it.
    void ScrollTo(int offset) {
        scrolled = std::clamp(offset, 0, Farthest());
        SetPropW(text, SheetScrolledProperty,
                 reinterpret_cast<HANDLE>(static_cast<INT_PTR>(scrolled)));
        InvalidateRect(text, nullptr, FALSE);
    }
    // A finger on the strip puts the thumb's middle under it.
    void ScrollToStrip(int y) {
        const int room = Room();
        if (room <= 0 || textHeight <= room) return;
        // With a room of 450, a text of 900 and a strip 30 wide, the thumb is 225 high and travels
        // 225. A finger at 225 gives (225 - 112) * 450 / 225 = 226, about half way. The thumb is
        // at least as high as the strip is wide, and the travel at least 1, so that the division
        // holds in a very low window.
        const int thumb = std::max(layout.scrollStrip, room * room / textHeight);
        const int travel = std::max(1, room - thumb);
        ScrollTo(static_cast<int>(static_cast<long long>(y - thumb / 2) * Farthest() / travel));
    }

    void PaintText(HDC dc) {
        RECT client{};
        GetClientRect(text, &client);
        Fill(dc, client, colours.ground);
        const std::wstring shown = Shown();
        const HGDIOBJ previous = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, colours.text);
        RECT area = TextArea();
        OffsetRect(&area, 0, -scrolled);
        // DrawText cuts off at its rectangle, which has just moved up: without the longer bottom,
        // a room of 450 scrolled by 450 would end at 0 and show nothing.
        area.bottom = area.top + std::max(textHeight, Room()) + scrolled;
        DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &area,
                  DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        SelectObject(dc, previous);
        if (textHeight > client.bottom) {
            // The strip: a groove, and the thumb where the text stands in it.
            const int strip = layout.scrollStrip;
            const RECT groove{client.right - strip / 2 - 1, 0, client.right - strip / 2 + 1,
                              client.bottom};
            Fill(dc, groove, colours.keyEdge);
            // The same thumb height as in ScrollToStrip, whose reckoning the next step turns
            // round: scrolled by 226 of 450 with a travel of 225, the thumb's top is at 113.
            // Change both together, or the thumb slips from under the finger.
            const int thumb =
                std::max(strip, static_cast<int>(client.bottom * client.bottom / textHeight));
            const int top = static_cast<int>(static_cast<long long>(scrolled) *
                                             (client.bottom - thumb) / std::max(1, Farthest()));
            const RECT knob{client.right - strip + strip / 4, top, client.right - strip / 4,
                            top + thumb};
            Fill(dc, knob, colours.thumb);
        }
    }

    void PaintIcon(HDC dc) const {
        const RECT& at = layout.icon;
        const int side = at.right - at.left;
        // Shared, so the system keeps the icon and it is not destroyed here.
        const HICON icon = static_cast<HICON>(
            LoadImageW(nullptr, content.icon, IMAGE_ICON, side, side, LR_SHARED));
        if (icon == nullptr) return;
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = side;
        // A negative height puts the top row first in memory. At 32 bits a pixel the rows have no
        // padding, so the loop below can run through side * side pixels in one go.
        format.bmiHeader.biHeight = -side;
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        const HDC memory = CreateCompatibleDC(dc);
        const HBITMAP picture =
            CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (picture == nullptr) {
            DeleteDC(memory);
            return;
        }
        const HGDIOBJ previous = SelectObject(memory, picture);
        const RECT whole{0, 0, side, side};
        Fill(memory, whole, colours.ground);
        DrawIconEx(memory, 0, 0, icon, side, side, 0, nullptr, DI_NORMAL);
        // GDI may still hold the drawing back in its batch; it must be done before the pixels are
        // read directly.
        GdiFlush();
        if (face == front::PanelFace::Night) {
            // The icon's pixels multiplied by the dim amber; the ground stays the ground.
            const front::Rgb tint = front::NightSheetInks.iconTint;
            const COLORREF ground = colours.ground;
            // A COLORREF has red in its lowest byte, a pixel of the bitmap has blue there, so the
            // ground is put together anew for the comparison. The top byte is masked off there, as
            // it is no part of the colour.
            const std::uint32_t groundPixel = std::uint32_t{GetRValue(ground)} << 16 |
                                              std::uint32_t{GetGValue(ground)} << 8 |
                                              GetBValue(ground);
            auto* pixel = static_cast<std::uint32_t*>(bits);
            for (int i = 0; i < side * side; ++i, ++pixel) {
                if ((*pixel & 0xffffff) == groundPixel) continue;
                // Each channel is scaled by the tint's: 200 with a tint of 128 becomes 200 * 128 /
                // 255 = 100, and full white becomes the tint itself.
                const std::uint32_t red = (*pixel >> 16 & 0xff) * tint.red / 255;
                const std::uint32_t green = (*pixel >> 8 & 0xff) * tint.green / 255;
                const std::uint32_t blue = (*pixel & 0xff) * tint.blue / 255;
                *pixel = red << 16 | green << 8 | blue;
            }
        }
        BitBlt(dc, at.left, at.top, side, side, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        DeleteObject(picture);
        DeleteDC(memory);
    }

    void PaintSheet(HDC dc) const {
        RECT client{};
        GetClientRect(sheet, &client);
        Fill(dc, client, colours.ground);
        PaintIcon(dc);
    }

    // Draws the whole key whatever the item's action, so a key that loses the focus or is let go
    // needs no case of its own: the ground painted first covers the old mark.
    void DrawKey(const DRAWITEMSTRUCT& item) const {
        const HDC dc = item.hDC;
        RECT area = item.rcItem;
        const bool down = (item.itemState & ODS_SELECTED) != 0;
        if (face == front::PanelFace::Night) {
            Fill(dc, area, down ? colours.keyEdge : colours.key);
            Frame(dc, area, colours.keyEdge, 2);
        } else {
            Fill(dc, area, colours.key);
            DrawEdge(dc, &area, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        }
        wchar_t caption[64] = {};
        GetWindowTextW(item.hwndItem, caption, 64);
        const HGDIOBJ previous = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, colours.text);
        DrawTextW(dc, caption, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, previous);
        if ((item.itemState & ODS_FOCUS) != 0) {
            RECT mark = item.rcItem;
            const int inset = layout.textHeight / 4;
            InflateRect(&mark, -inset, -inset);
            Frame(dc, mark, face == front::PanelFace::Night ? colours.thumb : colours.text, 1);
        }
    }

    // Raises the flag and leaves the windows standing, so it can be called from inside their own
    // procedures; whoever runs the loop sees it through Closed.
    void Close() { closed = true; }

    // Its window text too, for a screen reader.
    void ShowText() {
        const std::wstring shown = Shown();
        SetWindowTextW(text, shown.c_str());
        // Farthest rests on this height, so ShowText must come before a ScrollTo that is meant for
        // the new text.
        textHeight = Measure(shown);
    }

    void ToggleDetails() {
        detailsShown = !detailsShown;
        SetDlgItemTextW(sheet, SheetDetailsKeyId, detailsShown ? HideDetails : ShowDetails);
        // The height of the text and the blank line is where the details begin. With 360 above
        // them and 450 of details in a room of 450, the sheet scrolls to 360 and they start at the
        // top; with 180 of details ScrollTo stops at 90, the end of the text.
        const int before = Measure(WithReturns(content.text + L"\n\n"));
        ShowText();
        // The details come into sight where they begin.
        ScrollTo(detailsShown ? before : 0);
    }

    // For a child window the menu argument carries the control's id, which comes back in
    // WM_COMMAND. The tab stop lets IsDialogMessage move the focus between the keys.
    HWND Key(const wchar_t* caption, int id, const RECT& at) const {
        return CreateWindowExW(
            0, L"BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, at.left,
            at.top, at.right - at.left, at.bottom - at.top, sheet,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    }

    void Lay() {
        // No frame of a desktop's window: the sheet is the screen's.
        SetWindowLongPtrW(sheet, GWL_STYLE, WS_POPUP | WS_CLIPCHILDREN);
        SetWindowLongPtrW(sheet, GWL_EXSTYLE, 0);
        // A changed style takes effect on the frame once SWP_FRAMECHANGED has it reckoned again.
        // The new style lacks WS_VISIBLE: the sheet stays hidden until the constructor shows it
        // complete.
        SetWindowPos(sheet, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                     screen.bottom - screen.top, SWP_FRAMECHANGED);
        const RECT& at = layout.text;
        text = CreateWindowExW(0, TextClass, nullptr, WS_CHILD | WS_VISIBLE, at.left, at.top,
                               at.right - at.left, at.bottom - at.top, sheet,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(SheetTextId)),
                               GetModuleHandleW(nullptr), this);
        ShowText();
        ScrollTo(0);
        const HWND ok = Key(L"OK", IDOK, layout.ok);
        if (!content.details.empty()) Key(ShowDetails, SheetDetailsKeyId, layout.details);
        SetFocus(ok);
    }
};

namespace {

using Parts = CarFaceSheet::Parts;

Parts* PartsOf(HWND window) {
    return reinterpret_cast<Parts*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK TextProc(HWND text, UINT message, WPARAM wParam, LPARAM lParam) {
    // The Parts come with the creation call and are stored at the first chance. A message that
    // arrives earlier finds none and gets the default treatment.
    if (message == WM_NCCREATE) {
        const auto* made = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(text, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(made->lpCreateParams));
        return DefWindowProcW(text, message, wParam, lParam);
    }
    Parts* parts = PartsOf(text);
    if (parts == nullptr) return DefWindowProcW(text, message, wParam, lParam);
    // Signed, because with the mouse captured a drag can leave the control at the left or the top,
    // where the coordinates are negative.
    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(text, &paint);
            parts->PaintText(dc);
            EndPaint(text, &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            parts->PaintText(reinterpret_cast<HDC>(wParam));
            return 0;
        // PaintText fills the ground itself; erasing first would make the text flicker as it
        // scrolls.
        case WM_ERASEBKGND:
            return 1;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(parts->font);
        case WM_LBUTTONDOWN: {
            RECT client{};
            GetClientRect(text, &client);
            // Keeps the moves and the release coming here when the finger slides off the control.
            SetCapture(text);
            parts->pressed = true;
            parts->pressedAt = at;
            parts->pressedScroll = parts->scrolled;
            parts->dragging = false;
            parts->onStrip = parts->textHeight > client.bottom &&
                             at.x >= client.right - parts->layout.scrollStrip;
            if (parts->onStrip) parts->ScrollToStrip(at.y);
            return 0;
        }
        case WM_MOUSEMOVE:
            if (!parts->pressed || (wParam & MK_LBUTTON) == 0) return 0;
            if (parts->onStrip) {
                parts->ScrollToStrip(at.y);
            } else {
                // Once a drag, the touch stays one, even if the finger comes back to where it
                // began, so its release does not close the sheet. The offset is reckoned from the
                // start of the touch: pressed at 200 with 100 scrolled, a finger at 150 gives 100
                // - (150 - 200) = 150.
                if (std::abs(at.y - parts->pressedAt.y) >= parts->dragDistance)
                    parts->dragging = true;
                if (parts->dragging)
                    parts->ScrollTo(parts->pressedScroll - (at.y - parts->pressedAt.y));
            }
            return 0;
        case WM_LBUTTONUP: {
            // Settled before the capture is released, as ReleaseCapture sends WM_CAPTURECHANGED,
            // which clears the press. A capture lost to another window clears it in the same way,
            // and a later release is then no tap.
            const bool tapped = parts->pressed && !parts->dragging && !parts->onStrip;
            parts->pressed = false;
            ReleaseCapture();
            if (tapped) parts->Close();
            return 0;
        }
        case WM_CAPTURECHANGED:
            parts->pressed = false;
            return 0;
        case WM_MOUSEWHEEL:
            // A notch of 120 moves three lines, each taken as twice the capitals' height: with
            // capitals of 20 that is 120 pixels. Multiplying before dividing lets the smaller
            // steps of a fine wheel count too.
            parts->ScrollTo(parts->scrolled - GET_WHEEL_DELTA_WPARAM(wParam) * 3 *
                                                  parts->layout.textHeight * 2 / WHEEL_DELTA);
            return 0;
        case WM_NCDESTROY:
            RemovePropW(text, SheetScrolledProperty);
            break;
        default:
            break;
    }
    return DefWindowProcW(text, message, wParam, lParam);
}

void RegisterTextClass() {
    // A static's initialiser runs once, so further sheets find the class registered already.
    static const bool registered = [] {
        WNDCLASSW kind{};
        kind.lpfnWndProc = TextProc;
        kind.hInstance = GetModuleHandleW(nullptr);
        kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        kind.lpszClassName = TextClass;
        return RegisterClassW(&kind) != 0;
    }();
    (void)registered;
}

INT_PTR CALLBACK SheetProc(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* parts = reinterpret_cast<Parts*>(lParam);
        SetWindowLongPtrW(sheet, GWLP_USERDATA, lParam);
        parts->sheet = sheet;
        parts->Lay();
        // FALSE keeps the dialog manager from setting the focus itself; Lay has put it on OK.
        return FALSE;
    }
    Parts* parts = PartsOf(sheet);
    if (parts == nullptr) return FALSE;
    switch (message) {
        case WM_ERASEBKGND:
            parts->PaintSheet(reinterpret_cast<HDC>(wParam));
            // A dialog procedure's TRUE means that the message was handled; the answer itself,
            // that the ground is erased, goes into DWLP_MSGRESULT.
            SetWindowLongPtrW(sheet, DWLP_MSGRESULT, 1);
            return TRUE;
        case WM_PRINTCLIENT:
            parts->PaintSheet(reinterpret_cast<HDC>(wParam));
            return TRUE;
        case WM_DRAWITEM:
            parts->DrawKey(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_LBUTTONUP:
            // A tap on the sheet's ground or its icon.
            parts->Close();
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                case IDCANCEL:
                    parts->Close();
                    return TRUE;
                case SheetDetailsKeyId:
                    parts->ToggleDetails();
                    return TRUE;
                default:
                    return FALSE;
            }
        case WM_CLOSE:
            parts->Close();
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

CarFaceSheet::CarFaceSheet(HWND owner, const RECT& screen, double pixelsPerMm,
                           front::PanelFace face, SheetContent content, UINT openingKey)
    : parts_(new Parts{owner, screen, face, ColoursFor(face), std::move(content), openingKey,
                       LayOutSheet(screen, pixelsPerMm, false),
                       Pixels(DragMm, front::SheetPixelsPerMm(pixelsPerMm)),
                       Pixels(MarginMm, front::SheetPixelsPerMm(pixelsPerMm))}) {
    RegisterTextClass();
    // The content has been moved into the Parts, so whether there are details is asked of them,
    // and the layout is made again with the room for their key. Layout and font must both be ready
    // before the dialog is created, as WM_INITDIALOG arrives during that call and measures the
    // text.
    parts_->layout = LayOutSheet(screen, pixelsPerMm, !parts_->content.details.empty());
    parts_->font = SheetFont(parts_->layout.textHeight);
    const std::vector<WORD> layout = EmptyDialogTemplate(WideText(ProgramTitle));
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                               reinterpret_cast<const DLGTEMPLATE*>(layout.data()), owner,
                               &SheetProc, reinterpret_cast<LPARAM>(parts_.get()));
    if (parts_->sheet != nullptr) ShowWindow(parts_->sheet, SW_SHOW);
}

CarFaceSheet::~CarFaceSheet() {
    // Enabled before the sheet goes, so that the system hands the owner the activation back.
    if (parts_->owner != nullptr) EnableWindow(parts_->owner, TRUE);
    if (parts_->sheet != nullptr) DestroyWindow(parts_->sheet);
    // The text control draws with this font, so it goes after the windows.
    DeleteObject(parts_->font);
}

HWND CarFaceSheet::Window() const { return parts_->sheet; }

void CarFaceSheet::Wear(front::PanelFace face) {
    if (face == parts_->face) return;
    parts_->face = face;
    parts_->colours = ColoursFor(face);
    if (parts_->sheet != nullptr)
        RedrawWindow(parts_->sheet, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// A sheet whose window could not be created counts as closed, so RunSheet does not wait for it.
bool CarFaceSheet::Closed() const { return parts_->closed || parts_->sheet == nullptr; }

bool CarFaceSheet::Take(const MSG& message) {
    const HWND sheet = parts_->sheet;
    if (sheet == nullptr || (message.hwnd != sheet && !IsChild(sheet, message.hwnd))) return false;
    // Asked before the dialog sees the key, which might otherwise go to the focused control.
    if (message.message == WM_KEYDOWN && parts_->openingKey != 0 &&
        message.wParam == parts_->openingKey) {
        parts_->Close();
        return true;
    }
    // Windows sends the wheel to the window with the focus, usually a key, so it is passed on to
    // the text.
    if (message.message == WM_MOUSEWHEEL && message.hwnd != parts_->text) {
        SendMessageW(parts_->text, message.message, message.wParam, message.lParam);
        return true;
    }
    // Turns Tab, Return and Escape into focus moves and commands. It also dispatches what it
    // accepts, so a message taken here must not be dispatched again.
    return IsDialogMessageW(sheet, const_cast<MSG*>(&message)) != FALSE;
}

void RunSheet(CarFaceSheet& sheet) {
    const HWND window = sheet.Window();
    const HWND owner = window != nullptr ? GetWindow(window, GW_OWNER) : nullptr;
    if (owner != nullptr) EnableWindow(owner, FALSE);
    MSG message;
    while (!sheet.Closed()) {
        // 0 is WM_QUIT and -1 a failure; both end the loop with the sheet possibly still open.
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The loop's end is the program's: it is told again once the sheet is gone.
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (sheet.Take(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Enabled before the sheet is hidden, so that the activation goes back to the owner.
    if (owner != nullptr) EnableWindow(owner, TRUE);
    ShowWindow(window, SW_HIDE);
    if (owner != nullptr) {
        SetActiveWindow(owner);
        SetFocus(owner);
    }
}

std::unique_ptr<CarFaceSheet> SheetOverTheScreen(HWND owner, front::PanelFace face,
                                                 SheetContent content, UINT openingKey) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(owner != nullptr ? MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY)
                                     : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY),
                    &monitor);
    const UINT dpi = owner != nullptr ? GetDpiForWindow(owner) : GetDpiForSystem();
    // The dpi counts pixels to an inch of 25.4 mm: 96 dpi is 3.78 pixels per mm. The monitor's
    // whole rectangle is taken, not its work area, so the sheet covers the taskbar's place too.
    return std::make_unique<CarFaceSheet>(owner, monitor.rcMonitor, dpi / 25.4, face,
                                          std::move(content), openingKey);
}

}  // namespace mirelkan::win32
