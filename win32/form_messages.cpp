/*
 * Takes the form's input and sends it on to the radio, the painting and the placement. Key presses
 * come first to PressShortcut, from the message loop, and what it does not use is dispatched as
 * usual. Window messages reach Message through the form pointer that WindowProc reads from the
 * window. A hold with the mouse runs across several of these: HoldableKeyProc reports the press,
 * HoldTimer calls KeyHeld when it runs out, and WM_COMMAND then asks tapOrHold_ whether the click
 * still counts.
 */
#include "win32/form1.h"

#include <commctrl.h>

#include "front/night_face.h"
#include "win32/board_follower.h"
#include "win32/key_bindings.h"
#include "win32/media_keys.h"

namespace mirelkan::win32 {

// True means the message is used up, and the loop then does not dispatch it. Panel actions are
// tried first, then Tab, then the keys bound to a control; an action that Act turns down goes on
// to the later two.
bool TForm1::PressShortcut(const MSG& message) {
    if (message.message != WM_KEYDOWN ||
        (message.hwnd != window_ && !IsChild(window_, message.hwnd)))
        return false;
    const UINT virtualKey = static_cast<UINT>(message.wParam);
    const bool control = GetKeyState(VK_CONTROL) < 0;
    if (const std::optional<front::PanelAction> action = ActionOfKey(virtualKey, control))
        if (Act(*action)) return true;
    if (message.wParam == VK_TAB) {
        // With Shift held the search runs backwards.
        const HWND next =
            GetNextDlgTabItem(window_, GetFocus(), GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE);
        if (next != nullptr) SetFocus(next);
        return true;
    }
    const std::optional<int> id = ControlOfKey(virtualKey, control);
    if (!id) return false;
    // Bit 30 is set when the key was already down, so this is a repeat. A held key presses its
    // control once unless RepeatsWhileHeld allows more, but its repeats are used up all the same.
    const bool repeated = (message.lParam & (1 << 30)) != 0;
    if (!repeated || RepeatsWhileHeld(*id)) Press(*id);
    return true;
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Until the form's pointer is stored in the window, messages get the default handling.
    if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return form->Message(message, wParam, lParam);
}

LRESULT TForm1::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            // Says the background is erased, so it does not flicker up before Paint draws.
            return 1;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_SETCURSOR:
            if (PointerHidden()) {
                SetCursor(nullptr);
                // TRUE keeps the default handling from setting a cursor again.
                return TRUE;
            }
            break;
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
            if (const std::optional<front::PanelAction> action =
                    ActionOfAppCommand(GET_APPCOMMAND_LPARAM(lParam))) {
                Act(*action);
                return TRUE;
            }
            break;
        case WM_HOTKEY:
            if (const std::optional<front::PanelAction> action = ActionOfHotKey(wParam))
                Act(*action);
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
                    // A Windows timer goes on firing until it is killed, and a hold must count
                    // once.
                    KillTimer(window_, HoldTimer);
                    KeyHeld();
                    return 0;
                case NoticeTimer:
                    EndNotice();
                    return 0;
                case NightTimer:
                    ShowFace();
                    return 0;
                case PointerTimer:
                    HidePointer();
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
            // Full screen, the window takes the monitor's size and not the one Windows suggests.
            if (showing_ == Showing::FullScreen) {
                FillScreen();
                return 0;
            }
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            // A DPI of 144 gives the scale 1.5.
            Arrange(HIWORD(wParam) / 96.0);
            SetWindowPos(window_, nullptr, suggested.left, suggested.top,
                         suggested.right - suggested.left, suggested.bottom - suggested.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_CLOSE:
            // A box of the panel's own is open: it is answered first.
            if (!IsWindowEnabled(window_)) return 0;
            // Runs while the window and its controls still exist.
            OnClose();
            DestroyWindow(window_);
            return 0;
        case WM_QUERYENDSESSION:
            // Agrees to the end of the session but closes nothing yet, as it may still be called
            // off; WM_ENDSESSION then comes with wParam 0.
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
            // Another process sends this after a command that changed the store, so what was read
            // from it is read again.
            if (message == StoreChangedMessage()) {
                if (night_ != nullptr) Handle([this] { night_->Load(); });
                Handle([this] { radio_.ReadNames(); });
                return TRUE;
            }
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK TForm1::HoldableKeyProc(HWND key, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR form) {
    auto& self = *reinterpret_cast<TForm1*>(form);
    switch (message) {
        // Let go, or the pointer taken away, before the time ran out: no hold.
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            // Stopped before the button sees the release, because its BN_CLICKED is sent from
            // within DefSubclassProc below.
            KillTimer(self.window_, HoldTimer);
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(key, &TForm1::HoldableKeyProc, 0);
            break;
        default:
            break;
    }
    const LRESULT result = DefSubclassProc(key, message, wParam, lParam);
    // Asked after the button has handled the press, since that is when it takes the capture. The
    // second press of a quick pair comes as a double click and must count as a press too.
    if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) && GetCapture() == key)
        self.KeyPressed(GetDlgCtrlID(key));
    return result;
}

}  // namespace mirelkan::win32
