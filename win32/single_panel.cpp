#include "win32/single_panel.h"

namespace mirelkan::win32 {

namespace {

// "Local\": the session's namespace, so that each user logged on has a panel of their own.
constexpr wchar_t MutexName[] = L"Local\\Mirelkan front panel";

// A panel starting up makes its window within moments; this only keeps a lost one from hanging
// the caller.
constexpr DWORD WindowPatienceMs = 20000;
constexpr DWORD PollMs = 50;

}  // namespace

PanelClaim::PanelClaim()
    : mutex_(CreateMutexW(nullptr, FALSE, MutexName)),
      ours_(mutex_ != nullptr && GetLastError() != ERROR_ALREADY_EXISTS) {}

PanelClaim::~PanelClaim() {
    if (mutex_ != nullptr) CloseHandle(mutex_);
}

bool PanelRunning() {
    const HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, MutexName);
    if (mutex == nullptr) return false;
    CloseHandle(mutex);
    return true;
}

HWND RunningPanelWindow() {
    for (DWORD waited = 0;; waited += PollMs) {
        if (const HWND window = FindWindowW(FormClassName, FormTitle)) return window;
        if (waited >= WindowPatienceMs || !PanelRunning()) return nullptr;
        Sleep(PollMs);
    }
}

bool BringRunningPanelToFront() {
    const HWND window = RunningPanelWindow();
    if (window == nullptr) return false;
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
    return true;
}

}  // namespace mirelkan::win32
