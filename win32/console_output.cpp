#include "win32/console_output.h"

#include <windows.h>

#include "win32/wide_text.h"

namespace mirelkan::win32 {

namespace {

bool Usable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

// A windowed program started from a console has no standard handles of its own.
HANDLE StandardHandle(Stream stream) {
    const DWORD which = stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    HANDLE handle = GetStdHandle(which);
    if (Usable(handle)) return handle;
    // Access denied: attached to a console already, as Wine attaches a windowed program to its
    // starter's.
    static const bool attached =
        AttachConsole(ATTACH_PARENT_PROCESS) != FALSE || GetLastError() == ERROR_ACCESS_DENIED;
    if (!attached) return nullptr;
    handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
    if (!Usable(handle)) return nullptr;
    SetStdHandle(which, handle);
    return handle;
}

}  // namespace

void Print(Stream stream, std::string_view text) {
    const HANDLE handle = StandardHandle(stream);
    if (handle == nullptr || text.empty()) return;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = WideText(text);
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
        WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
}

}  // namespace mirelkan::win32
