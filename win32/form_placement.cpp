/*
 * Places the window and its controls, either at a scale of the plate or in the full-screen face
 * for the monitor. Show works out the windowed place and scale once and keeps them, so that
 * LeaveFullScreen can go back to them. Both layouts end in Place, which moves a control and stores
 * its font; the painting later reads those fonts, alignments_, scale_ and fullScreen_. A new
 * layout therefore has to replace all four together.
 */
#include "win32/form1.h"

#include <algorithm>
#include <cmath>

#include "front/full_screen_face.h"
#include "win32/control_ids.h"
#include "win32/form_layout.h"
#include "win32/full_screen_layout.h"
#include "win32/media_keys.h"
#include "win32/panel_fonts.h"
#include "win32/window_fit.h"

namespace mirelkan::win32 {

namespace {

// At scale 1.5, controls from 0 to 11 and from 11 to 22 both get 17 as their common edge.
RECT Scaled(const RECT& at, double scale) {
    // Both edges are scaled, so that neighbours stay neighbours.
    return {std::lround(at.left * scale), std::lround(at.top * scale),
            std::lround(at.right * scale), std::lround(at.bottom * scale)};
}

}  // namespace

void TForm1::Show(int showCommand) {
    // The frame as this window has it, each edge's width around the client area.
    RECT outside;
    RECT client;
    GetWindowRect(window_, &outside);
    GetClientRect(window_, &client);
    POINT clientOrigin{0, 0};
    ClientToScreen(window_, &clientOrigin);
    // With the window's left edge at 100 and the client area starting at 108, the left frame is 8
    // wide. The client rectangle starts at 0, so its right and bottom are its size.
    const RECT frame{clientOrigin.x - outside.left, clientOrigin.y - outside.top,
                     outside.right - clientOrigin.x - client.right,
                     outside.bottom - clientOrigin.y - client.bottom};
    const double monitorScale = GetDpiForWindow(window_) / 96.0;
    const POINT wanted{std::lround(WindowPosition.x * monitorScale),
                       std::lround(WindowPosition.y * monitorScale)};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // A point on no monitor gives the primary one, so there is a work area to fit into.
    GetMonitorInfoW(MonitorFromPoint(wanted, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const WindowFit fit = FitWindow(monitor.rcWork, frame, monitorScale);
    windowedScale_ = fit.scale;
    // Kept even when the panel starts full screen, as the place to return to.
    windowedFrame_ = {fit.position.x, fit.position.y,
                      fit.position.x + fit.clientSize.cx + frame.left + frame.right,
                      fit.position.y + fit.clientSize.cy + frame.top + frame.bottom};
    Arrange(fit.scale);
    SetWindowPos(window_, nullptr, windowedFrame_.left, windowedFrame_.top,
                 windowedFrame_.right - windowedFrame_.left,
                 windowedFrame_.bottom - windowedFrame_.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // Comes after the windowed layout and replaces it, before the window is first shown.
    if (showing_ == Showing::FullScreen) FillScreen();
    RegisterMediaHotKeys(window_);
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
}

// Full screen, the controls take the front's face for the monitor, over the plate drawn around
// them; the frame goes, and the window is given the monitor's size itself, as nobody else may.
void TForm1::FillScreen() {
    // Set before the window is resized: a WM_DPICHANGED sent during that, and HidePointer below,
    // both go by it.
    showing_ = Showing::FullScreen;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    // Writing the style replaces all its bits, so visibility is carried over. At the start the
    // window is still hidden and must stay so until ShowWindow.
    const LONG_PTR visible = GetWindowLongPtrW(window_, GWL_STYLE) & WS_VISIBLE;
    SetWindowLongPtrW(window_, GWL_STYLE, FullScreenStyle | visible);
    const bool named =
        std::ranges::any_of(presetNames_, [](const std::string& name) { return !name.empty(); });
    ArrangeFullScreen(
        front::FullScreenFaceOf(ScreenShapeOf(screen, GetDpiForWindow(window_)), named));
    // SWP_FRAMECHANGED makes Windows work out the frame again for the new style.
    SetWindowPos(window_, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                 screen.bottom - screen.top, SWP_FRAMECHANGED | SWP_NOACTIVATE);
    HidePointer();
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
    // Windowed, this brings the arrow back, since showing_ has already changed.
    HidePointer();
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
    // Without a face the painting uses the plate, and with alignments_ empty each text takes its
    // alignment from the table.
    fullScreen_.reset();
    alignments_.clear();
    DropFonts();
    // Heights are cut to whole pixels, so 13 at scale 1.5 gives 19. At least 1 is asked for,
    // because GDI takes a height of 0 as its default size.
    for (const FormControl& control : FormControls())
        Place(control.id, Scaled(control.at, scale),
              PanelFonts::Create(control.face,
                                 std::max(1, static_cast<int>(control.pixelHeight * scale))));
    ShowWindow(GetDlgItem(GetDlgItem(window_, Panel1Id), LabelId(10)), SW_SHOWNA);
    InvalidateRect(window_, nullptr, TRUE);
}

void TForm1::ArrangeFullScreen(const front::FullScreenFace& face) {
    scale_ = FullScreenScale(face);
    fullScreen_ = face;
    DropFonts();
    alignments_.clear();
    for (const FullScreenControl& control : FullScreenControls(face)) {
        // A control for which the face names no alignment keeps the table's.
        if (control.alignment) alignments_[control.id] = TextFormatOf(*control.alignment);
        Place(control.id, control.at,
              PanelFonts::Create(FindFormControl(control.id)->face,
                                 FontHeightFor(FindFormControl(control.id)->face,
                                               std::max(1, control.textHeight))));
    }
    // Needs fullScreen_ set, or it would return at once and leave the old name height.
    ShareNameHeight();
    InvalidateRect(window_, nullptr, TRUE);
}

// Takes over the font, which DropFonts later deletes. The old fonts must be dropped first, as
// storing over a handle here would lose it.
void TForm1::Place(int id, const RECT& at, HFONT font) {
    const FormControl* control = FindFormControl(id);
    // Readouts are children of the panel, so their places count from its corner.
    const HWND parent =
        control->kind == ControlKind::Readout ? GetDlgItem(window_, Panel1Id) : window_;
    SetWindowPos(GetDlgItem(parent, id), nullptr, at.left, at.top, at.right - at.left,
                 at.bottom - at.top, SWP_NOZORDER | SWP_NOACTIVATE);
    fonts_[id] = font;
}

// Leaves no fonts at all, so the caller has to place the controls again before anything is drawn.
void TForm1::DropFonts() {
    for (const auto& [id, font] : fonts_) DeleteObject(font);
    fonts_.clear();
}

// Throws std::out_of_range for a control that has not been placed.
HFONT TForm1::Font(const FormControl& control) const { return fonts_.at(control.id); }

UINT TForm1::Alignment(const FormControl& control) const {
    const auto found = alignments_.find(control.id);
    // The face changes where the text stands but not whether it is cut: a centred face alignment
    // over a table entry with DT_END_ELLIPSIS gives centred text that still ends in an ellipsis.
    return found == alignments_.end() ? control.alignment
                                      : found->second | (control.alignment & DT_END_ELLIPSIS);
}

}  // namespace mirelkan::win32
