#include "win32/form1.h"

namespace mirelkan::win32 {

namespace {

// Windows marks the mouse messages it makes from a finger or a pen with this in their extra
// information.
constexpr DWORD TouchSignatureMask = 0xFFFFFF00;
constexpr DWORD TouchSignature = 0xFF515700;

bool FromTouch() {
    return (static_cast<DWORD>(GetMessageExtraInfo()) & TouchSignatureMask) == TouchSignature;
}

}  // namespace

// Full screen, the mouse pointer is not drawn over the face: a car's touch screen has no use for
// it. A move of the mouse shows it until it has been still a while; a finger's taps, which
// Windows turns into mouse messages too, do not show it.
void TForm1::FollowPointer(const MSG& message) {
    if (showing_ != Showing::FullScreen || message.message != WM_MOUSEMOVE || FromTouch()) return;
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return;
    // Windows sends a move again when a window changes under a pointer that stands still.
    if (message.pt.x == pointerAt_.x && message.pt.y == pointerAt_.y) return;
    pointerAt_ = message.pt;
    pointerShown_ = true;
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    SetTimer(window_, PointerTimer, static_cast<UINT>(times_.pointerStill.count()), nullptr);
}

void TForm1::HidePointer() {
    KillTimer(window_, PointerTimer);
    pointerShown_ = false;
    GetCursorPos(&pointerAt_);
    SetCursor(showing_ == Showing::FullScreen ? nullptr : LoadCursorW(nullptr, IDC_ARROW));
}

bool TForm1::PointerHidden() const { return showing_ == Showing::FullScreen && !pointerShown_; }

}  // namespace mirelkan::win32
