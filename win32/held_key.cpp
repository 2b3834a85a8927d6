/*
 * Clicks a key repeatedly while the mouse holds it down, by means of a window subclass and one
 * timer on the key. The button press starts the timer with the repeat delay, a tick resets it to
 * the repeat interval and may send the parent a click, and release, lost capture or destruction
 * stops it.
 */
#include "win32/held_key.h"

#include <commctrl.h>

#include "front/panel_times.h"

namespace mirelkan::win32 {

namespace {

constexpr UINT RepeatDelayMs = front::RepeatDelay.count();
constexpr UINT RepeatIntervalMs = front::RepeatInterval.count();
constexpr UINT_PTR RepeatTimer = 1;

LRESULT CALLBACK HeldKeyProc(HWND key, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
    switch (message) {
        case WM_TIMER:
            if (wParam != RepeatTimer) break;
            // Setting a timer under the same id replaces it, so the first tick changes the delay
            // for the interval.
            SetTimer(key, RepeatTimer, RepeatIntervalMs, nullptr);
            // Not while a box of the panel's is open, nor while the pointer is off the key.
            if (IsWindowEnabled(GetAncestor(key, GA_ROOT)) &&
                (SendMessageW(key, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0)
                SendMessageW(GetParent(key), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(key), BN_CLICKED),
                             reinterpret_cast<LPARAM>(key));
            return 0;
        case WM_CAPTURECHANGED:
        case WM_LBUTTONUP:
            KillTimer(key, RepeatTimer);
            break;
        case WM_NCDESTROY:
            KillTimer(key, RepeatTimer);
            RemoveWindowSubclass(key, &HeldKeyProc, 0);
            break;
        default:
            break;
    }
    const LRESULT result = DefSubclassProc(key, message, wParam, lParam);
    // Looked at after the default handling, since that is where the button captures the mouse.
    if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) && GetCapture() == key)
        SetTimer(key, RepeatTimer, RepeatDelayMs, nullptr);
    return result;
}

}  // namespace

void RepeatWhileHeld(HWND key) { SetWindowSubclass(key, &HeldKeyProc, 0, 0); }

}  // namespace mirelkan::win32
