#include "win32/form1.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "command/command_on_radio.h"
#include "front/display_window.h"
#include "front/error_text.h"
#include "front/memory_time_out.h"
#include "front/night_face.h"
#include "radio/preset_keys.h"
#include "radio/radio_status.h"
#include "radio/seek_step.h"
#include "win32/accessible_controls.h"
#include "win32/board_follower.h"
#include "win32/console_output.h"
#include "win32/control_ids.h"
#include "win32/error_box.h"
#include "win32/faceplate.h"
#include "win32/form_layout.h"
#include "win32/full_screen_layout.h"
#include "win32/held_key.h"
#include "win32/information_box.h"
#include "win32/key_bindings.h"
#include "win32/media_keys.h"
#include "win32/single_panel.h"
#include "win32/wide_text.h"
#include "win32/window_fit.h"

namespace mirelkan::win32 {

namespace {

constexpr DWORD FormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD FullScreenStyle = WS_POPUP | WS_CLIPCHILDREN;
// The form's own timers.
constexpr UINT_PTR HoldTimer = 1;
constexpr UINT_PTR NoticeTimer = 2;
constexpr UINT_PTR MemoryTimer = 3;
constexpr UINT_PTR NightTimer = 4;
constexpr COLORREF FocusAmber = RGB(0xE0, 0x9A, 0x3A);
// The amber bar along a latched key's lower edge, which its caption stays above.
constexpr int LatchBarHeight = 4;
// A command's sender waits for the answer; one that hangs is not waited for long.
constexpr UINT AnswerPatienceMs = 5000;

// Room kept between a key's caption and each of its sides.
constexpr int CaptionClearance = 6;

// The preset key ("1" to "8") of a control, as the table lists them; nothing for another control.
std::optional<int> PresetKeyOf(int id) {
    int key = 0;
    for (const FormControl& control : FormControls()) {
        if (control.kind != ControlKind::PresetKey) continue;
        ++key;
        if (control.id == id) return key;
    }
    return std::nullopt;
}

UINT Milliseconds(std::chrono::milliseconds time) { return static_cast<UINT>(time.count()); }

COLORREF ColourOf(front::Rgb ink) { return RGB(ink.red, ink.green, ink.blue); }

front::Rgb InkOf(Ink ink, front::PanelFace face) {
    const front::Inks& inks = front::InksFor(face);
    switch (ink) {
        case Ink::Caption:
            return inks.caption;
        case Ink::Display:
            return inks.display;
        case Ink::Readout:
            return inks.readout;
        case Ink::Warning:
            return inks.warning;
    }
    return inks.display;
}

void RegisterFormClass() {
    static const ATOM registered = [] {
        WNDCLASSEXW description{};
        description.cbSize = sizeof description;
        description.lpfnWndProc = &DefWindowProcW;
        description.hInstance = GetModuleHandleW(nullptr);
        description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        description.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
        description.lpszClassName = FormClassName;
        return RegisterClassExW(&description);
    }();
    (void)registered;
}

bool IsKey(const FormControl& control) {
    return control.kind == ControlKind::StepKey || control.kind == ControlKind::PresetKey ||
           control.kind == ControlKind::InfoKey || control.kind == ControlKind::LatchingKey;
}

RECT Scaled(const RECT& at, double scale) {
    // Both edges are scaled, so that neighbours stay neighbours.
    return {std::lround(at.left * scale), std::lround(at.top * scale),
            std::lround(at.right * scale), std::lround(at.bottom * scale)};
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

UINT StoreChangedMessage() {
    static const UINT message = RegisterWindowMessageW(L"Mirelkan station memory changed");
    return message;
}

TForm1::TForm1(Radio& radio, const Faceplate& faceplate, Showing showing, front::PanelTimes times)
    : KeyHandlers(radio), faceplate_(faceplate), times_(times), showing_(showing) {
    RegisterFormClass();
    const HINSTANCE program = GetModuleHandleW(nullptr);
    window_ = CreateWindowExW(0, FormClassName, FormTitle, FormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                              PlateSize.cx, PlateSize.cy, nullptr, nullptr, program, nullptr);
    if (window_ == nullptr) throw std::runtime_error("Cannot create the window");
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TForm1::WindowProc));

    HWND panel = nullptr;
    for (const FormControl& control : FormControls()) {
        const HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id));
        const DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        switch (control.kind) {
            case ControlKind::StepKey:
            case ControlKind::InfoKey:
            case ControlKind::PresetKey: {
                const DWORD tabStop = control.kind == ControlKind::PresetKey ? WS_TABSTOP : 0;
                const HWND key = CreateWindowExW(0, WC_BUTTONW, control.caption.c_str(),
                                                 child | tabStop | BS_OWNERDRAW, 0, 0, 0, 0,
                                                 window_, id, program, nullptr);
                // Tuning keys repeat while held, as a radio's do; a preset key held stores, and
                // "i" held leaves the full screen, where there may be no keyboard.
                if (control.kind == ControlKind::StepKey)
                    RepeatWhileHeld(key);
                else
                    SetWindowSubclass(key, &TForm1::HoldableKeyProc, 0,
                                      reinterpret_cast<DWORD_PTR>(this));
                break;
            }
            case ControlKind::LatchingKey: {
                const HWND key = CreateWindowExW(0, WC_BUTTONW, control.caption.c_str(),
                                                 child | BS_AUTOCHECKBOX | BS_PUSHLIKE, 0, 0, 0, 0,
                                                 window_, id, program, nullptr);
                SetWindowSubclass(key, &TForm1::LatchingKeyProc, 0,
                                  reinterpret_cast<DWORD_PTR>(this));
                break;
            }
            case ControlKind::Panel:
                panel = CreateWindowExW(0, WC_STATICW, control.caption.c_str(),
                                        child | WS_CLIPCHILDREN | SS_OWNERDRAW, 0, 0, 0, 0, window_,
                                        id, program, nullptr);
                SetWindowSubclass(panel, &TForm1::PanelProc, 0, reinterpret_cast<DWORD_PTR>(this));
                break;
            case ControlKind::Readout:
            case ControlKind::Indicator:
                CreateWindowExW(0, WC_STATICW, control.caption.c_str(), child | SS_OWNERDRAW, 0, 0,
                                0, 0, control.kind == ControlKind::Readout ? panel : window_, id,
                                program, nullptr);
                break;
        }
    }
    ShowWindow(GetDlgItem(window_, LabelId(8)), SW_HIDE);
    AnswerScreenReaders(window_, radio_);
    Arrange(1);
    radio_.AddObserver(*this);
    // Watching from the window's making on; what came or went since the start's count is the
    // program's to follow.
    try {
        follower_.emplace(radio_, window_);
    } catch (const std::exception& error) {
        // The panel runs on as before, its count that of the start.
        Print(Stream::Error,
              std::string("mirelkan: the tuner board is not followed: ") + error.what() + "\n");
    }
}

TForm1::~TForm1() {
    follower_.reset();
    radio_.RemoveObserver(*this);
    if (IsWindow(window_)) {
        RemovePropW(window_, NightFaceProperty);
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    DropFonts();
}

void TForm1::Show(int showCommand) {
    // The frame as this window has it, each edge's width around the client area.
    RECT outside;
    RECT client;
    GetWindowRect(window_, &outside);
    GetClientRect(window_, &client);
    POINT clientOrigin{0, 0};
    ClientToScreen(window_, &clientOrigin);
    const RECT frame{clientOrigin.x - outside.left, clientOrigin.y - outside.top,
                     outside.right - clientOrigin.x - client.right,
                     outside.bottom - clientOrigin.y - client.bottom};
    const double monitorScale = GetDpiForWindow(window_) / 96.0;
    const POINT wanted{std::lround(WindowPosition.x * monitorScale),
                       std::lround(WindowPosition.y * monitorScale)};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint(wanted, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const WindowFit fit = FitWindow(monitor.rcWork, frame, monitorScale);
    windowedScale_ = fit.scale;
    windowedFrame_ = {fit.position.x, fit.position.y,
                      fit.position.x + fit.clientSize.cx + frame.left + frame.right,
                      fit.position.y + fit.clientSize.cy + frame.top + frame.bottom};
    Arrange(fit.scale);
    SetWindowPos(window_, nullptr, windowedFrame_.left, windowedFrame_.top,
                 windowedFrame_.right - windowedFrame_.left,
                 windowedFrame_.bottom - windowedFrame_.top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (showing_ == Showing::FullScreen) FillScreen();
    RegisterMediaHotKeys(window_);
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
}

// Full screen, the controls take the front's face for the monitor, over the plate drawn around
// them; the frame goes, and the window is given the monitor's size itself, as nobody else may.
void TForm1::FillScreen() {
    showing_ = Showing::FullScreen;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    const LONG_PTR visible = GetWindowLongPtrW(window_, GWL_STYLE) & WS_VISIBLE;
    SetWindowLongPtrW(window_, GWL_STYLE, FullScreenStyle | visible);
    ArrangeFullScreen(front::FullScreenFaceOf(ScreenShapeOf(screen, GetDpiForWindow(window_))));
    SetWindowPos(window_, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                 screen.bottom - screen.top, SWP_FRAMECHANGED | SWP_NOACTIVATE);
    KeepMemoryTimer();
}

void TForm1::LeaveFullScreen() {
    if (showing_ != Showing::FullScreen) return;
    showing_ = Showing::Windowed;
    const LONG_PTR visible = GetWindowLongPtrW(window_, GWL_STYLE) & WS_VISIBLE;
    SetWindowLongPtrW(window_, GWL_STYLE, FormStyle | visible);
    Arrange(windowedScale_);
    SetWindowPos(window_, nullptr, windowedFrame_.left, windowedFrame_.top,
                 windowedFrame_.right - windowedFrame_.left,
                 windowedFrame_.bottom - windowedFrame_.top,
                 SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
    KeepMemoryTimer();
}

void TForm1::ToggleFullScreen() {
    if (showing_ == Showing::FullScreen)
        LeaveFullScreen();
    else
        FillScreen();
}

void TForm1::Arrange(double scale) {
    scale_ = scale;
    fullScreen_.reset();
    DropFonts();
    for (const FormControl& control : FormControls())
        Place(control.id, Scaled(control.at, scale),
              PanelFonts::Create(control.face,
                                 std::max(1, static_cast<int>(control.pixelHeight * scale))));
    ShowWindow(GetDlgItem(GetDlgItem(window_, Panel1Id), LabelId(10)), SW_SHOWNA);
    InvalidateRect(window_, nullptr, TRUE);
}

void TForm1::ArrangeFullScreen(const front::FullScreenFace& face) {
    // The plate's rims and bars grow with the keys.
    scale_ =
        std::max(1.0, static_cast<double>(face.muteKey.place.height) / front::MuteKeyPlace.height);
    fullScreen_ = face;
    DropFonts();
    for (const FullScreenControl& control : FullScreenControls(face))
        Place(control.id, control.at,
              PanelFonts::Create(FindFormControl(control.id)->face,
                                 FontHeightFor(FindFormControl(control.id)->face,
                                               std::max(1, control.textHeight))));
    nameFont_ = PanelFonts::Create(Face::Readout, FontHeightFor(Face::Readout, face.nameHeight));
    // The station's name stands on its preset key.
    ShowWindow(GetDlgItem(GetDlgItem(window_, Panel1Id), LabelId(10)), SW_HIDE);
    InvalidateRect(window_, nullptr, TRUE);
}

void TForm1::Place(int id, const RECT& at, HFONT font) {
    const FormControl* control = FindFormControl(id);
    const HWND parent =
        control->kind == ControlKind::Readout ? GetDlgItem(window_, Panel1Id) : window_;
    SetWindowPos(GetDlgItem(parent, id), nullptr, at.left, at.top, at.right - at.left,
                 at.bottom - at.top, SWP_NOZORDER | SWP_NOACTIVATE);
    fonts_[id] = font;
}

void TForm1::DropFonts() {
    for (const auto& [id, font] : fonts_) DeleteObject(font);
    fonts_.clear();
    if (nameFont_ != nullptr) DeleteObject(nameFont_);
    nameFont_ = nullptr;
}

HFONT TForm1::Font(const FormControl& control) const { return fonts_.at(control.id); }

bool TForm1::PressShortcut(const MSG& message) {
    if (message.message != WM_KEYDOWN ||
        (message.hwnd != window_ && !IsChild(window_, message.hwnd)))
        return false;
    if (message.wParam == VK_F11) {
        ToggleFullScreen();
        return true;
    }
    if (message.wParam == VK_ESCAPE) {
        LeaveFullScreen();
        return true;
    }
    // N, for night: a key no other control of the panel uses.
    if (message.wParam == 'N' && night_ != nullptr && GetKeyState(VK_CONTROL) >= 0) {
        Handle([this] { night_->Toggle(); });
        return true;
    }
    if (message.wParam == VK_TAB) {
        const HWND next =
            GetNextDlgTabItem(window_, GetFocus(), GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE);
        if (next != nullptr) SetFocus(next);
        return true;
    }
    const std::optional<int> id =
        ControlOfKey(static_cast<UINT>(message.wParam), GetKeyState(VK_CONTROL) < 0);
    if (!id) return false;
    const bool repeated = (message.lParam & (1 << 30)) != 0;
    if (!repeated || RepeatsWhileHeld(*id)) Press(*id);
    return true;
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return form->Message(message, wParam, lParam);
}

LRESULT TForm1::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_DRAWITEM:
            DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_COMMAND:
            // A click that ends a hold is no tap.
            if (HIWORD(wParam) == BN_CLICKED &&
                (LOWORD(wParam) != pressedKey_ || tapOrHold_.Tapped()))
                Click(LOWORD(wParam));
            return 0;
        case WM_APPCOMMAND:
            if (const std::optional<MediaAction> action =
                    ActionOfAppCommand(GET_APPCOMMAND_LPARAM(lParam))) {
                Media(*action);
                return TRUE;
            }
            break;
        case WM_HOTKEY:
            if (const std::optional<MediaAction> action = ActionOfHotKey(wParam)) Media(*action);
            return 0;
        case WM_DEVICECHANGE:
            if (follower_) follower_->DeviceChanged(wParam, lParam);
            return TRUE;
        case WM_POWERBROADCAST:
            if (follower_) follower_->PowerChanged(wParam);
            return TRUE;
        case WM_TIMER:
            switch (wParam) {
                case BoardFollower::SettlingTimer:
                    if (follower_) follower_->Settled();
                    return 0;
                case HoldTimer:
                    KillTimer(window_, HoldTimer);
                    KeyHeld();
                    return 0;
                case NoticeTimer:
                    EndNotice();
                    return 0;
                case NightTimer:
                    ShowFace();
                    return 0;
                case MemoryTimer:
                    KillTimer(window_, MemoryTimer);
                    memoryTimerRunning_ = false;
                    Handle([this] { radio_.SetMemoryArmed(false); });
                    return 0;
                default:
                    break;
            }
            break;
        case WM_COPYDATA:
            return AnswerCommand(reinterpret_cast<HWND>(wParam),
                                 *reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        case WM_DPICHANGED: {
            if (showing_ == Showing::FullScreen) {
                FillScreen();
                return 0;
            }
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            Arrange(HIWORD(wParam) / 96.0);
            SetWindowPos(window_, nullptr, suggested.left, suggested.top,
                         suggested.right - suggested.left, suggested.bottom - suggested.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_CLOSE:
            // A box of the panel's own is open: it is answered first.
            if (!IsWindowEnabled(window_)) return 0;
            OnClose();
            DestroyWindow(window_);
            return 0;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            if (wParam) {
                endingSession_ = true;
                OnClose();
                // Windows ends the program once this returns; ending it here also ends any box
                // that is still open, with nobody left to answer it.
                ExitProcess(static_cast<UINT>(exitStatus_));
            }
            return 0;
        case WM_DESTROY:
            UnregisterMediaHotKeys(window_);
            PostQuitMessage(exitStatus_);
            return 0;
        default:
            if (message == StoreChangedMessage()) {
                if (night_ != nullptr) Handle([this] { night_->Load(); });
                Handle([this] { radio_.ReadNames(); });
                return TRUE;
            }
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void TForm1::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    RECT client;
    GetClientRect(window_, &client);
    if (fullScreen_) {
        DrawFullScreenPlate(dc, client, *fullScreen_, faceplate_, face_);
    } else {
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        const RECT plate{0, 0, std::lround(PlateSize.cx * scale_),
                         std::lround(PlateSize.cy * scale_)};
        faceplate_.Draw(dc, plate, {0, 0, PlateSize.cx, PlateSize.cy}, Sheet::Up, face_);
    }
    EndPaint(window_, &paint);
}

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
    // The frequency and its name dim while muted: still there, plainly not playing.
    const bool dimmed = shownMuted_ && (control.id == LabelId(2) || control.id == LabelId(10));
    SetTextColor(dc, ColourOf(dimmed ? front::InksFor(face_).dimmed : InkOf(control.ink, face_)));
    // A key's caption stays clear of its rims: GDI emboldens the display face wider than its
    // own bold, and "<< 0,5 MHz" would run over them at its size. Keys of a kind keep one size,
    // the one their widest caption fits at.
    HFONT fitted = nullptr;
    if (IsKey(control)) {
        const LONG room = area.right - area.left - 2 * std::lround(CaptionClearance * scale_);
        const auto fits = [&] {
            for (const FormControl& other : FormControls()) {
                SIZE extent{};
                if (other.kind == control.kind &&
                    GetTextExtentPoint32W(dc, other.caption.c_str(),
                                          static_cast<int>(other.caption.size()), &extent) &&
                    extent.cx > room)
                    return false;
            }
            return true;
        };
        LOGFONTW made{};
        GetObjectW(Font(control), sizeof made, &made);
        for (int height = std::abs(made.lfHeight); height > 1 && !fits();) {
            if (fitted != nullptr) DeleteObject(fitted);
            fitted = PanelFonts::Create(control.face, --height);
            SelectObject(dc, fitted);
        }
    }
    if (text.find(L'\n') == std::wstring::npos) {
        // Plain text, on one line, cut off where it leaves the control.
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
                  control.alignment | DT_SINGLELINE | DT_NOPREFIX);
    } else {
        // A notice of two words, one above the other, centred as one.
        RECT lines = area;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &lines,
                  DT_CENTER | DT_NOPREFIX | DT_CALCRECT);
        const LONG top = area.top + (area.bottom - area.top - (lines.bottom - lines.top)) / 2;
        RECT centred{area.left, top, area.right, area.bottom};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &centred,
                  DT_CENTER | DT_NOPREFIX);
    }
    SelectObject(dc, previous);
    if (fitted != nullptr) DeleteObject(fitted);
}

void TForm1::DrawItem(const DRAWITEMSTRUCT& item) {
    const FormControl* control = FindFormControl(static_cast<int>(item.CtlID));
    if (control == nullptr) return;
    const bool lit =
        control->kind == ControlKind::PresetKey && litKey_ && PresetKeyOf(control->id) == litKey_;
    Sheet sheet = Sheet::Up;
    if (item.CtlType == ODT_BUTTON && (item.itemState & ODS_SELECTED) != 0)
        sheet = Sheet::Down;
    else if (lit)
        sheet = Sheet::Latched;
    DrawArt(item.hDC, item.rcItem, *control, sheet);
    const bool named = fullScreen_ && control->kind == ControlKind::PresetKey;
    const RECT area = named ? CapSquare(item.rcItem, fullScreen_->nameBand) : item.rcItem;
    DrawCaption(item.hDC, area, *control, WindowText(item.hwndItem));
    if (named && lit) DrawStationName(item.hDC, item.rcItem);
    if (control->kind == ControlKind::PresetKey && (item.itemState & ODS_FOCUS) != 0) {
        // The key's round cap, three quarters of its shorter side, gets an amber rim.
        const int diameter = std::min(area.right - area.left, area.bottom - area.top) * 3 / 4;
        const int left = (area.left + area.right - diameter) / 2;
        const int top = (area.top + area.bottom - diameter) / 2;
        const HPEN pen = CreatePen(PS_SOLID, std::max(2, static_cast<int>(2 * scale_)), FocusAmber);
        const HGDIOBJ previousPen = SelectObject(item.hDC, pen);
        const HGDIOBJ previousBrush = SelectObject(item.hDC, GetStockObject(NULL_BRUSH));
        Ellipse(item.hDC, left + 1, top + 1, left + diameter, top + diameter);
        SelectObject(item.hDC, previousBrush);
        SelectObject(item.hDC, previousPen);
        DeleteObject(pen);
    }
}

// Full screen, the lit key's station name stands in the band under its numeral, in the
// display's ink: broken between words on as many lines as the band holds, and cut with "…" where
// a line holds no more.
void TForm1::DrawStationName(HDC dc, const RECT& key) const {
    const RECT band{key.left, key.bottom - fullScreen_->nameBand, key.right, key.bottom};
    const std::wstring name = WindowText(GetDlgItem(GetDlgItem(window_, Panel1Id), LabelId(10)));
    const HGDIOBJ previous = SelectObject(dc, nameFont_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColourOf(InkOf(Ink::Display, face_)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The leading above the first line may go.
    const LONG lineCount = (band.bottom - band.top + metrics.tmInternalLeading) / metrics.tmHeight;
    // Broken between words only where the band holds more than one line.
    const UINT format =
        DT_CENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
        (lineCount > 1 ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE | DT_VCENTER);
    RECT lines = band;
    DrawTextW(dc, name.c_str(), static_cast<int>(name.size()), &lines, format | DT_CALCRECT);
    const LONG high =
        std::min(std::max(1L, lineCount) * metrics.tmHeight, lines.bottom - lines.top);
    RECT centred = band;
    if (lineCount > 1) {
        centred.top += (band.bottom - band.top - high) / 2;
        centred.bottom = centred.top + high;
    }
    DrawTextW(dc, name.c_str(), static_cast<int>(name.size()), &centred, format);
    SelectObject(dc, previous);
}

void TForm1::PaintLatchingKey(HWND key) {
    const FormControl* control = FindFormControl(GetDlgCtrlID(key));
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(key, &paint);
    RECT area;
    GetClientRect(key, &area);
    const LRESULT state = SendMessageW(key, BM_GETSTATE, 0, 0);
    const bool latched = (state & BST_CHECKED) != 0;
    DrawArt(dc, area, *control,
            (state & BST_PUSHED) != 0 ? Sheet::Down
            : latched                 ? Sheet::Latched
                                      : Sheet::Up);
    if (latched) area.bottom -= std::lround(LatchBarHeight * scale_);
    DrawCaption(dc, area, *control, WindowText(key));
    EndPaint(key, &paint);
}

LRESULT CALLBACK TForm1::LatchingKeyProc(HWND key, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR form) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            reinterpret_cast<TForm1*>(form)->PaintLatchingKey(key);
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

void TForm1::SetText(int id, const std::wstring& text) {
    const FormControl* control = FindFormControl(id);
    const HWND parent =
        control->kind == ControlKind::Readout ? GetDlgItem(window_, Panel1Id) : window_;
    const HWND label = GetDlgItem(parent, id);
    if (WindowText(label) == text) return;
    SetWindowTextW(label, text.c_str());
    InvalidateRect(label, nullptr, FALSE);
}

void TForm1::RadioChanged() {
    if (radio_.Muted() != shownMuted_) {
        shownMuted_ = radio_.Muted();
        for (const int label : {LabelId(2), LabelId(10)})
            InvalidateRect(GetDlgItem(GetDlgItem(window_, Panel1Id), label), nullptr, FALSE);
    }
    const auto show = [this](int id, const std::optional<std::string>& text) {
        if (text) SetText(id, WideText(*text));
    };
    show(LabelId(2), radio_.FrequencyDisplay());
    show(LabelId(1), radio_.WordReadout());
    show(LabelId(4), radio_.RawReadout());
    SetText(LabelId(3), std::to_wstring(radio_.AdapterCount()));
    for (const auto& [id, down] : {std::pair{SpeedButtonId(2), radio_.Muted()},
                                   std::pair{SpeedButtonId(1), radio_.MemoryArmed()}})
        if (Checked(id) != down)
            SendDlgItemMessageW(window_, id, BM_SETCHECK, down ? BST_CHECKED : BST_UNCHECKED, 0);
    EndNotice();
    if (const std::string notice = boardNotice_.After(radio_); !notice.empty())
        ShowNotice(WideText(notice));
    const std::wstring name = WideText(radio_.LitPresetName());
    // Full screen, the name stands on the lit key.
    const bool renamed = name != WindowText(GetDlgItem(GetDlgItem(window_, Panel1Id), LabelId(10)));
    SetText(LabelId(10), name);
    const front::DisplayWindow display = front::DisplayWindowOf(radio_);
    SetText(LabelId(5), WideText(display.mute));
    SetText(LabelId(6), WideText(display.memory));
    SetText(LabelId(7), WideText(display.preset));
    SetText(LabelId(9), WideText(display.boardMissing));
    // The two share a place: only the one in use is drawn there.
    const bool missing = !display.boardMissing.empty();
    ShowWindow(GetDlgItem(window_, LabelId(7)), missing ? SW_HIDE : SW_SHOWNA);
    ShowWindow(GetDlgItem(window_, LabelId(9)), missing ? SW_SHOWNA : SW_HIDE);
    if (display.litKey != litKey_ || renamed) {
        litKey_ = display.litKey;
        for (const FormControl& control : FormControls())
            if (control.kind == ControlKind::PresetKey)
                InvalidateRect(GetDlgItem(window_, control.id), nullptr, FALSE);
    }
    KeepMemoryTimer();
    AnnounceChanges(window_);
}

void TForm1::FollowNight(NightFace& night) {
    night_ = &night;
    night.OnChange([this] { ShowFace(); });
    SetTimer(window_, NightTimer, Milliseconds(times_.nightCheck), nullptr);
    Handle([&night] { night.Load(); });
}

void TForm1::ShowFace() {
    const front::PanelFace face = night_->Dark() ? front::PanelFace::Night : front::PanelFace::Day;
    if (face == face_) return;
    face_ = face;
    if (face == front::PanelFace::Night)
        SetPropW(window_, NightFaceProperty, reinterpret_cast<HANDLE>(1));
    else
        RemovePropW(window_, NightFaceProperty);
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TForm1::KeepMemoryTimer() {
    switch (front::MemoryTimeOut(radio_.MemoryArmed(), showing_ == Showing::FullScreen,
                                 memoryTimerRunning_)) {
        case front::TimerChange::Keep:
            break;
        case front::TimerChange::Start:
            SetTimer(window_, MemoryTimer, Milliseconds(times_.memoryDisarm), nullptr);
            memoryTimerRunning_ = true;
            break;
        case front::TimerChange::Stop:
            KillTimer(window_, MemoryTimer);
            memoryTimerRunning_ = false;
            break;
    }
}

// Over the whole display window, until its time is up or the radio changes.
void TForm1::ShowNotice(const std::wstring& text) {
    const HWND notice = GetDlgItem(window_, LabelId(8));
    SetText(LabelId(8), text);
    SetWindowPos(notice, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(notice, nullptr, FALSE);
    SetTimer(window_, NoticeTimer, Milliseconds(times_.notice), nullptr);
    AnnounceChanges(window_);
}

void TForm1::EndNotice() {
    KillTimer(window_, NoticeTimer);
    ShowWindow(GetDlgItem(window_, LabelId(8)), SW_HIDE);
}

bool TForm1::Checked(int id) const {
    return SendDlgItemMessageW(window_, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TForm1::Handle(const std::function<void()>& steps) {
    try {
        steps();
    } catch (const std::exception& error) {
        Report(ErrorBoxText(error.what()));
    } catch (...) {
        Report(std::wstring());
    }
}

// Full screen no box opens, which a driver would have to hit with a finger: a notice says it in
// a word or two, and every key keeps working.
void TForm1::Report(const std::wstring& text) {
    if (!endingSession_ && showing_ == Showing::Windowed) return ShowErrorBox(window_, text);
    Print(Stream::Error, Utf8Text(text) + "\n");
    if (endingSession_)
        exitStatus_ = 1;
    else
        ShowNotice(WideText(front::ErrorNotice(Utf8Text(text))));
}

bool TForm1::MuteKeyDown() const { return Checked(SpeedButtonId(2)); }

bool TForm1::MemoryKeyDown() const { return Checked(SpeedButtonId(1)); }

void TForm1::StopMemoryTimeOut() {
    KillTimer(window_, MemoryTimer);
    memoryTimerRunning_ = false;
}

void TForm1::Notice(const std::string& text) { ShowNotice(WideText(text)); }

void TForm1::KeyPressed(int id) {
    pressedKey_ = id;
    tapOrHold_.Pressed();
    SetTimer(window_, HoldTimer, Milliseconds(times_.hold), nullptr);
}

void TForm1::KeyHeld() {
    const LRESULT state = SendDlgItemMessageW(window_, pressedKey_, BM_GETSTATE, 0, 0);
    if (!tapOrHold_.TimeUp((state & BST_PUSHED) != 0)) return;
    if (const std::optional<int> key = PresetKeyOf(pressedKey_))
        HoldPreset(*key);
    else
        ToggleFullScreen();
}

LRESULT CALLBACK TForm1::HoldableKeyProc(HWND key, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR form) {
    auto& self = *reinterpret_cast<TForm1*>(form);
    switch (message) {
        // Let go, or the pointer taken away, before the time ran out: no hold.
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            KillTimer(self.window_, HoldTimer);
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(key, &TForm1::HoldableKeyProc, 0);
            break;
        default:
            break;
    }
    const LRESULT result = DefSubclassProc(key, message, wParam, lParam);
    if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) && GetCapture() == key)
        self.KeyPressed(GetDlgCtrlID(key));
    return result;
}

void TForm1::BitBtn13Click() {
    Handle([this] {
        ShowInformationBox(window_, radio_.CountAdaptersNow(), front::BoardFailureText(radio_));
    });
}

void TForm1::Click(int id) {
    if (id == BitBtnId(13)) return BitBtn13Click();
    const FormControl* control = FindFormControl(id);
    if (control != nullptr && control->click != nullptr) (this->*control->click)();
}

// A keyboard key presses the control as a click would: a latching key changes its state first.
void TForm1::Press(int id) {
    const FormControl* control = FindFormControl(id);
    if (control != nullptr && control->kind == ControlKind::LatchingKey)
        SendDlgItemMessageW(window_, id, BM_SETCHECK, Checked(id) ? BST_UNCHECKED : BST_CHECKED, 0);
    Click(id);
}

void TForm1::Media(MediaAction action) {
    switch (action) {
        case MediaAction::PlayPause:
            return Press(SpeedButtonId(2));
        case MediaAction::Pause:
            return Handle([this] { radio_.SetMuted(true); });
        case MediaAction::Next:
            return Handle([this] { radio_.NextPreset(); });
        case MediaAction::Previous:
            return Handle([this] { radio_.PreviousPreset(); });
        case MediaAction::SeekUp:
            return Step(SeekStep);
        case MediaAction::SeekDown:
            return Step(-SeekStep);
    }
}

LRESULT TForm1::AnswerCommand(HWND sender, const COPYDATASTRUCT& data) {
    const std::optional<RadioCommand> command = CommandFrom(data);
    if (!command || !IsWindow(sender)) return FALSE;
    // A failure goes back to the command line; no box opens on the screen.
    PanelAnswer answer{0, {}};
    try {
        answer.text = Run(*command);
    } catch (const std::exception& error) {
        answer = {1, Utf8Text(ErrorBoxText(error.what())) + "\n"};
    }
    const MessageData reply = AnswerData(answer);
    COPYDATASTRUCT message = reply.Message();
    SendMessageTimeoutW(sender, WM_COPYDATA, reinterpret_cast<WPARAM>(window_),
                        reinterpret_cast<LPARAM>(&message), SMTO_ABORTIFHUNG, AnswerPatienceMs,
                        nullptr);
    return TRUE;
}

std::string TForm1::Run(const RadioCommand& command) { return RunOnRadio(command, radio_); }

}  // namespace mirelkan::win32
