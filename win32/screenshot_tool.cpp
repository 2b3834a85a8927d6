// Photographs the running panel's client area into a PNG, for the README; run under Wine with a
// display by scripts/windows-screenshot:
//   mirelkan-screenshot.exe OUTPUT.png
//   mirelkan-screenshot.exe --box OUTPUT.png
//   mirelkan-screenshot.exe --error-sheet OUTPUT.png TEXT
// It waits for the panel's window to be shown, takes the picture and closes the panel. With --box
// it presses "i" first and photographs the box that opens; with --error-sheet it runs no panel
// and shows the sheet of a start that failed over the full screen, with that text.

#include <windows.h>

#include <wincodec.h>

#include <cstdio>
#include <vector>

#include "win32/car_face_sheet.h"
#include "win32/control_ids.h"
#include "win32/error_box.h"
#include "win32/single_panel.h"

namespace {

// Owns one COM interface pointer and releases it at the end of its scope. Out() is for the call
// that creates the object and is meant to be used once, as a second pointer would replace the
// first without releasing it.
template <typename Interface>
class Held {
public:
    ~Held() {
        if (object_ != nullptr) object_->Release();
    }
    Interface** Out() { return &object_; }
    Interface* operator->() const { return object_; }
    Interface* Get() const { return object_; }

private:
    Interface* object_ = nullptr;
};

// The client area's pixels, 24 bits each, top row first.
std::vector<BYTE> ClientPixels(HWND window, int width, int height) {
    const HDC screen = GetDC(window);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    // Finishes the batched copy before the bitmap's memory is read directly.
    GdiFlush();
    // Rows of a DIB are padded to a multiple of four bytes: a width of 5 takes 15 bytes and a
    // stride of 16. The padding stays in the result.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t(3);
    const auto* first = static_cast<const BYTE*>(bits);
    std::vector<BYTE> pixels(first, first + stride * static_cast<std::size_t>(height));
    // The bitmap must be out of the device context before it can be deleted.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return pixels;
}

// Each step runs only when all before it succeeded, so the first failure skips the rest and gives
// false. The holders then release in reverse order, the frame first and the factory last.
bool WritePng(const wchar_t* path, const std::vector<BYTE>& pixels, UINT width, UINT height) {
    // Must be the stride ClientPixels used, padding included, or the rows would shift.
    const UINT stride = (width * 3 + 3) & ~3u;
    Held<IWICImagingFactory> factory;
    Held<IWICStream> stream;
    Held<IWICBitmapEncoder> encoder;
    Held<IWICBitmapFrameEncode> frame;
    // SetPixelFormat may put another format here when the encoder lacks this one. The comparison
    // after it then stops the writing, as the pixels would be read wrongly.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IWICImagingFactory,
                                      reinterpret_cast<void**>(factory.Out()))) &&
           SUCCEEDED(factory->CreateStream(stream.Out())) &&
           SUCCEEDED(stream->InitializeFromFilename(path, GENERIC_WRITE)) &&
           SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out())) &&
           SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(frame.Out(), nullptr)) &&
           SUCCEEDED(frame->Initialize(nullptr)) && SUCCEEDED(frame->SetSize(width, height)) &&
           SUCCEEDED(frame->SetPixelFormat(&format)) &&
           IsEqualGUID(format, GUID_WICPixelFormat24bppBGR) &&
           SUCCEEDED(frame->WritePixels(height, stride, static_cast<UINT>(pixels.size()),
                                        const_cast<BYTE*>(pixels.data()))) &&
           SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

}  // namespace

// Lets the window paint on the display, and writes its client area's picture.
bool Photograph(HWND window, const wchar_t* path) {
    // Paints the window and its children before returning; the pause after it gives the display
    // time to show the result.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(2000);
    RECT client;
    GetClientRect(window, &client);
    const std::vector<BYTE> pixels = ClientPixels(window, client.right, client.bottom);
    // WritePng creates its factory through COM, which has to be started on this thread first.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const bool written = WritePng(path, pixels, client.right, client.bottom);
    if (!written) std::fprintf(stderr, "cannot write the picture\n");
    return written;
}

// What FindBox looks for and what it found; found stays null until there is a match.
struct BoxSearch {
    DWORD process;
    HWND found;
};

// Called by EnumWindows for one top-level window after another: TRUE goes on to the next, FALSE
// stops at the first visible dialog box of the wanted process.
BOOL CALLBACK FindBox(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<BoxSearch*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // Room for 15 characters is enough: a longer class name is cut short and still differs from
    // the six of "#32770", the class of Windows' dialog boxes.
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (process != search.process || lstrcmpW(className, L"#32770") != 0 ||
        !IsWindowVisible(window))
        return TRUE;
    search.found = window;
    return FALSE;
}

// Shows the sheet in this process, so its messages have to be handled here: for a second the loop
// below runs them, and only then is the picture taken.
int PhotographErrorSheet(const wchar_t* path, const wchar_t* text) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    using namespace mirelkan::win32;
    // Dots per inch over 25.4 gives pixels per millimetre: 96 makes about 3.78.
    CarFaceSheet sheet(nullptr, monitor.rcMonitor, GetDpiForSystem() / 25.4, StartFace(),
                       {IDI_ERROR, ElidedBoxText(text), {}}, 0);
    const DWORD end = GetTickCount() + 1000;
    MSG message;
    while (GetTickCount() < end) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // The sheet sees each message first, and one it takes goes no further.
            if (sheet.Take(message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
    return Photograph(sheet.Window(), path) ? 0 : 1;
}

// Ends with 0 when the picture was written, 2 for a wrong command line and 1 for any other
// failure.
int wmain(int argc, wchar_t** argv) {
    const bool box = argc == 3 && lstrcmpW(argv[1], L"--box") == 0;
    if (argc == 4 && lstrcmpW(argv[1], L"--error-sheet") == 0)
        return PhotographErrorSheet(argv[2], argv[3]);
    if (argc != 2 && !box) {
        std::fprintf(stderr,
                     "usage: mirelkan-screenshot.exe [--box] OUTPUT.png\n"
                     "       mirelkan-screenshot.exe --error-sheet OUTPUT.png TEXT\n");
        return 2;
    }
    // The output is the last argument with or without --box.
    const wchar_t* path = argv[argc - 1];
    HWND window = nullptr;
    // Looks every 100 ms, 600 times at most: about a minute for the panel to start and show
    // itself.
    for (int tried = 0; tried < 600 && !(window != nullptr && IsWindowVisible(window)); ++tried) {
        Sleep(100);
        window = FindWindowW(mirelkan::win32::FormClassName, mirelkan::win32::FormTitle);
    }
    if (window == nullptr) {
        std::fprintf(stderr, "no panel window\n");
        return 1;
    }
    bool written = false;
    if (box) {
        Sleep(1000);
        // Posted, not sent: a send would not return until the click was handled, which for a modal
        // box can mean until it is closed.
        PostMessageW(GetDlgItem(window, mirelkan::win32::BitBtnId(13)), BM_CLICK, 0, 0);
        BoxSearch search{0, nullptr};
        // The panel's process id keeps FindBox from taking another program's dialog box.
        GetWindowThreadProcessId(window, &search.process);
        for (int tried = 0; tried < 600 && search.found == nullptr; ++tried) {
            Sleep(100);
            EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
        }
        if (search.found == nullptr) {
            std::fprintf(stderr, "no box\n");
        } else {
            written = Photograph(search.found, path);
            // Presses the box's OK and allows it half a second to go, before the panel itself is
            // told to close.
            PostMessageW(search.found, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            Sleep(500);
        }
    } else {
        written = Photograph(window, path);
    }
    // Reached also when no box appeared or the picture failed, so a panel once found is not left
    // running.
    PostMessageW(window, WM_CLOSE, 0, 0);
    return written ? 0 : 1;
}
