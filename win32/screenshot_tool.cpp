// Photographs the running panel's client area into a PNG, for the README; run under Wine with a
// display by scripts/windows-screenshot:
//   mirelkan-screenshot.exe OUTPUT.png
// It waits for the panel's window to be shown, takes the picture and closes the panel.

#include <windows.h>

#include <wincodec.h>

#include <cstdio>
#include <vector>

#include "win32/single_panel.h"

namespace {

// Owns one COM interface pointer and releases it at the end of the scope, so WritePng can stop at
// any failed step without releasing by hand.
template <typename Interface>
class Held {
public:
    ~Held() {
        if (object_ != nullptr) object_->Release();
    }
    // For a creating call to fill. A pointer already held would be overwritten without a Release,
    // so use it once per object.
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
    // A negative height lays the rows out from the top, the order in which WritePixels takes them;
    // a positive one would turn the picture upside down.
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    // Copies what the window shows at this moment, hence the redraw and the wait in wmain.
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    // GDI may still hold drawing calls in a batch; they must be finished before the bits are read
    // directly.
    GdiFlush();
    // Rows of a DIB are padded to a multiple of 4 bytes: a width of 101 needs 303 bytes and takes
    // 304.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t(3);
    const auto* first = static_cast<const BYTE*>(bits);
    // The bits belong to the bitmap and go with DeleteObject, so they are copied out before it.
    std::vector<BYTE> pixels(first, first + stride * static_cast<std::size_t>(height));
    // The bitmap is taken out of the device context first, since it should not be deleted while
    // selected into one.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return pixels;
}

bool WritePng(const wchar_t* path, const std::vector<BYTE>& pixels, UINT width, UINT height) {
    // Must come to the same row length as in ClientPixels, or each row would be read from the
    // wrong place.
    const UINT stride = (width * 3 + 3) & ~3u;
    Held<IWICImagingFactory> factory;
    Held<IWICStream> stream;
    Held<IWICBitmapEncoder> encoder;
    Held<IWICBitmapFrameEncode> frame;
    // SetPixelFormat may change this to the nearest format the encoder supports. It is compared
    // again afterwards, because the pixels are in blue, green, red order and are passed on
    // unconverted.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    // The chain stops at the first failure, and its order matters: the file is opened before the
    // encoder uses it, the frame has its size and format before the pixels, and the frame is
    // committed before the encoder.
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

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mirelkan-screenshot.exe OUTPUT.png\n");
        return 2;
    }
    HWND window = nullptr;
    // Looks up to 600 times, 100 ms apart, so for about a minute, and stops early once the window
    // exists and is visible.
    for (int tried = 0; tried < 600 && !(window != nullptr && IsWindowVisible(window)); ++tried) {
        Sleep(100);
        window = FindWindowW(mirelkan::win32::FormClassName, mirelkan::win32::FormTitle);
    }
    if (window == nullptr) {
        std::fprintf(stderr, "no panel window\n");
        return 1;
    }
    // Shown: let it paint on the display before it is photographed.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(2000);
    RECT client;
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    const std::vector<BYTE> pixels = ClientPixels(window, client.right, client.bottom);
    // COM must be initialised on this thread before WritePng creates the imaging factory.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const bool written = WritePng(argv[1], pixels, client.right, client.bottom);
    // The panel is asked to close whether or not the picture was written; posting does not wait
    // for it to do so.
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (!written) std::fprintf(stderr, "cannot write the picture\n");
    return written ? 0 : 1;
}
