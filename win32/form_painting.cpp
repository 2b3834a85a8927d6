/*
 * Draws the plate and the controls on it, each control as a piece of the faceplate's art with its
 * caption on top. Owner-drawn controls come through DrawItem, the readouts by way of PanelProc,
 * while latching keys are painted by their own window procedure; both ways meet in DrawArt and
 * DrawCaption. Whether fullScreen_ is set decides between the two layouts throughout. The fonts
 * and scale_ come from Arrange or ArrangeFullScreen, one of which must have run before a caption
 * is drawn.
 */
#include "win32/form1.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "front/face_inks.h"
#include "win32/control_ids.h"
#include "win32/faceplate.h"
#include "win32/form_layout.h"
#include "win32/full_screen_layout.h"
#include "win32/key_captions.h"
#include "win32/key_names.h"
#include "win32/panel_fonts.h"
#include "win32/window_fit.h"
#include "win32/window_text.h"

namespace mirelkan::win32 {

namespace {

constexpr COLORREF FocusAmber = RGB(0xE0, 0x9A, 0x3A);
// The amber bar along a latched key's lower edge, which its caption stays above.
constexpr int LatchBarHeight = 4;

COLORREF ColourOf(front::Rgb ink) { return RGB(ink.red, ink.green, ink.blue); }

// The kinds whose captions DrawCaption fits between the rims; other kinds keep the font they were
// given.
bool IsKey(const FormControl& control) {
    return control.kind == ControlKind::StepKey || control.kind == ControlKind::PresetKey ||
           control.kind == ControlKind::InfoKey || control.kind == ControlKind::LatchingKey;
}

}  // namespace

void TForm1::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    RECT client;
    GetClientRect(window_, &client);
    if (fullScreen_) {
        DrawFullScreenPlate(dc, client, *fullScreen_, faceplate_, face_);
    } else {
        // The client area may be larger than the scaled plate, and what is left over stays black.
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        const RECT plate{0, 0, std::lround(PlateSize.cx * scale_),
                         std::lround(PlateSize.cy * scale_)};
        faceplate_.Draw(dc, plate, {0, 0, PlateSize.cx, PlateSize.cy}, Sheet::Up, face_);
    }
    EndPaint(window_, &paint);
}

// The piece of art is named by the control's place on the plate at 96 dpi, whatever size it is
// drawn at.
void TForm1::DrawArt(HDC dc, const RECT& to, const FormControl& control, Sheet sheet) const {
    if (fullScreen_)
        DrawFullScreenArt(dc, to, control.id, OnPlate(control), *fullScreen_, faceplate_, sheet,
                          face_);
    else
        faceplate_.Draw(dc, to, OnPlate(control), sheet, face_);
}

void TForm1::DrawCaption(HDC dc, RECT area, const FormControl& control,
                         const std::wstring& text) const {
    const HGDIOBJ previous = SelectObject(dc, Font(control));
    SetBkMode(dc, TRANSPARENT);
    // On the car face an armed MEMORY is the display's warning, seen at a glance.
    const bool warning = fullScreen_ && control.id == LabelId(6);
    SetTextColor(dc, ColourOf(warning ? front::InksFor(face_).warning
                                      : front::InkOf(control.ink, face_, shownMuted_)));
    // A key's caption stays clear of its rims: GDI emboldens the display face wider than its
    // own bold, and "<< 0,5 MHz" would run over them at its size. Keys of a kind keep one size,
    // the one their widest caption fits at.
    HFONT fitted = nullptr;
    if (IsKey(control)) {
        LOGFONTW made{};
        GetObjectW(Font(control), sizeof made, &made);
        // GDI gives a character height as a negative number, so -20 and 20 both count as 20 here.
        const int asked = std::abs(made.lfHeight);
        // The captions come from the table and not from the windows, so the size for a kind does
        // not hang on what its keys show at the moment.
        std::vector<std::wstring> captions;
        for (const FormControl& other : FormControls())
            if (other.kind == control.kind) captions.push_back(other.caption);
        const KeyCaption fit = FitKeyCaption(dc, control.face, asked, area, scale_, text, captions);
        area = fit.area;
        if (fit.fontHeight != asked) {
            // Made for this one drawing only; the font in fonts_ stays as it is for the next.
            fitted = PanelFonts::Create(control.face, fit.fontHeight);
            SelectObject(dc, fitted);
        }
    }
    if (text.find(L'\n') == std::wstring::npos) {
        // Plain text, on one line, cut off where it leaves the control.
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
                  Alignment(control) | DT_SINGLELINE | DT_NOPREFIX);
    } else {
        // A notice of two words, one above the other, centred as one.
        RECT lines = area;
        // DT_CALCRECT draws nothing and only measures the lines, as DT_VCENTER does not work on
        // more than one.
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &lines,
                  DT_CENTER | DT_NOPREFIX | DT_CALCRECT);
        const LONG top = area.top + (area.bottom - area.top - (lines.bottom - lines.top)) / 2;
        RECT centred{area.left, top, area.right, area.bottom};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &centred,
                  DT_CENTER | DT_NOPREFIX);
    }
    // The old font goes back first, because a font must not be deleted while it is selected.
    SelectObject(dc, previous);
    if (fitted != nullptr) DeleteObject(fitted);
}

void TForm1::DrawItem(const DRAWITEMSTRUCT& item) {
    const FormControl* control = FindFormControl(static_cast<int>(item.CtlID));
    if (control == nullptr) return;
    // Controls that are no preset key have presetKey 0, so litKey_ must be empty or hold 1 to 8; a
    // 0 would draw them all latched.
    const bool lit = litKey_ && control->presetKey == *litKey_;
    Sheet sheet = Sheet::Up;
    // Pressed wins over lit, so a lit key still shows that it goes down.
    if (item.CtlType == ODT_BUTTON && (item.itemState & ODS_SELECTED) != 0)
        sheet = Sheet::Down;
    else if (lit)
        sheet = Sheet::Latched;
    DrawArt(item.hDC, item.rcItem, *control, sheet);
    const bool named = fullScreen_ && control->kind == ControlKind::PresetKey;
    // Full screen, the lower nameBand pixels of a preset key belong to the station's name, and the
    // number is drawn in the cap above them.
    const RECT area = named ? CapSquare(item.rcItem, fullScreen_->nameBand) : item.rcItem;
    DrawCaption(item.hDC, area, *control, WindowText(item.hwndItem));
    if (named) {
        // Set after DrawCaption, which leaves its own ink in the device context.
        SetTextColor(item.hDC, ColourOf(front::InksFor(face_).display));
        DrawKeyName(item.hDC,
                    {item.rcItem.left, item.rcItem.bottom - fullScreen_->nameBand,
                     item.rcItem.right, item.rcItem.bottom},
                    presetNames_[control->presetKey - 1], nameHeight_);
    }
    if (control->kind == ControlKind::PresetKey && (item.itemState & ODS_FOCUS) != 0) {
        // The key's round cap, three quarters of its shorter side, gets an amber rim.
        const int diameter = std::min(area.right - area.left, area.bottom - area.top) * 3 / 4;
        // For an area 100 wide and 80 high the diameter is 60, which puts the rim at left 20 and
        // top 10.
        const int left = (area.left + area.right - diameter) / 2;
        const int top = (area.top + area.bottom - diameter) / 2;
        const HPEN pen = CreatePen(PS_SOLID, std::max(2, static_cast<int>(2 * scale_)), FocusAmber);
        const HGDIOBJ previousPen = SelectObject(item.hDC, pen);
        // Without the empty brush, Ellipse would fill the cap and cover its caption.
        const HGDIOBJ previousBrush = SelectObject(item.hDC, GetStockObject(NULL_BRUSH));
        Ellipse(item.hDC, left + 1, top + 1, left + diameter, top + diameter);
        SelectObject(item.hDC, previousBrush);
        SelectObject(item.hDC, previousPen);
        DeleteObject(pen);
    }
}

// Finds one text height for all the preset names, so that they look alike. It has to run again
// when the names or the full-screen face change; windowed, no names are drawn and it does nothing.
void TForm1::ShareNameHeight() {
    if (!fullScreen_) return;
    const HDC dc = GetDC(window_);
    // The first key's width stands for that of all the preset keys.
    const front::PlatePlace& key = fullScreen_->presetKeys[0].place;
    nameHeight_ = SharedNameHeight(dc, presetNames_, {key.width, fullScreen_->nameBand},
                                   fullScreen_->nameHeight, fullScreen_->leastNameHeight);
    ReleaseDC(window_, dc);
}

// The key's id must be in the form's table, as the control found is used without a check.
void TForm1::PaintLatchingKey(HWND key, HDC dc) {
    const FormControl* control = FindFormControl(GetDlgCtrlID(key));
    RECT area;
    GetClientRect(key, &area);
    // Checked and pushed can be set at once; pushed then decides the art, while the frame and the
    // room for the bar still follow checked.
    const LRESULT state = SendMessageW(key, BM_GETSTATE, 0, 0);
    const bool latched = (state & BST_CHECKED) != 0;
    DrawArt(dc, area, *control,
            (state & BST_PUSHED) != 0 ? Sheet::Down
            : latched                 ? Sheet::Latched
                                      : Sheet::Up);
    if (latched && fullScreen_) {
        // On the car face a latched key is seen at a glance: framed in amber all round.
        const int width = std::max(3, static_cast<int>(area.bottom - area.top) / 14);
        // PS_INSIDEFRAME keeps the whole line within the key. A key 140 high gets a frame 10 wide,
        // one 28 high gets the least width, 3.
        const HPEN pen = CreatePen(PS_INSIDEFRAME, width, ColourOf(front::InksFor(face_).warning));
        const HGDIOBJ previousPen = SelectObject(dc, pen);
        const HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        const int corner = 2 * width;
        RoundRect(dc, area.left, area.top, area.right, area.bottom, corner, corner);
        SelectObject(dc, previousBrush);
        SelectObject(dc, previousPen);
        DeleteObject(pen);
    }
    // Shortened only now, as the art and the frame need the whole key. At scale 1.5 the caption
    // gives up 6 pixels.
    if (latched) area.bottom -= std::lround(LatchBarHeight * scale_);
    DrawCaption(dc, area, *control, WindowText(key));
}

// Stands in for the button's painting and leaves its behaviour, such as checking and capture, to
// the button itself.
LRESULT CALLBACK TForm1::LatchingKeyProc(HWND key, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR form) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(key, &paint);
            reinterpret_cast<TForm1*>(form)->PaintLatchingKey(key, dc);
            EndPaint(key, &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            // The caller brings its own device context in wParam, so there is no BeginPaint here.
            reinterpret_cast<TForm1*>(form)->PaintLatchingKey(key, reinterpret_cast<HDC>(wParam));
            return 0;
        default:
            break;
    }
    // The button paints its own look straight away when its state changes: the cap is painted
    // over it again.
    const LRESULT result = DefSubclassProc(key, message, wParam, lParam);
    switch (message) {
        case BM_SETCHECK:
        case BM_SETSTATE:
        case BM_CLICK:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_CAPTURECHANGED:
        case WM_ENABLE:
        case WM_SETTEXT:
            // Only marks the key; the painting follows in WM_PAINT, so several changes in a row
            // can end in one. Nothing needs erasing, because the art is drawn over the whole key.
            InvalidateRect(key, nullptr, FALSE);
            break;
        default:
            break;
    }
    return result;
}

// The readouts are the panel's children: the panel hands their drawing to the form.
LRESULT CALLBACK TForm1::PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR form) {
    if (message == WM_DRAWITEM) {
        reinterpret_cast<TForm1*>(form)->DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return DefSubclassProc(panel, message, wParam, lParam);
}

}  // namespace mirelkan::win32
