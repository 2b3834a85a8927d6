#pragma once

#include <windows.h>

namespace mirelkan::win32 {

// The panel's window class and title, by which a second program finds the first.
inline constexpr wchar_t FormClassName[] = L"TForm1";
inline constexpr wchar_t FormTitle[] = L"Mirelkan";

// One panel in a logon session: a named mutex in the session's namespace, held while the panel
// runs.
class PanelClaim {
public:
    PanelClaim();
    ~PanelClaim();
    PanelClaim(const PanelClaim&) = delete;
    PanelClaim& operator=(const PanelClaim&) = delete;

    // False when another panel of the session holds the claim.
    bool Ours() const { return ours_; }

private:
    HANDLE mutex_;
    bool ours_;
};

// Whether a panel holds the session's claim, whether or not its window is there yet.
bool PanelRunning();

// The running panel's window. A panel that has just started may still be making it: it is waited
// for a while. Null when no panel runs.
HWND RunningPanelWindow();

// Brings the running panel's window to the front, restored if it was minimised. False when no
// panel window was found.
bool BringRunningPanelToFront();

}  // namespace mirelkan::win32
