/*
 * Decodes the day and night pictures once, at construction, into bitmaps that stay selected in
 * memory device contexts, and copies parts of them on demand. Each picture holds its plates
 * stacked one above the other, so the Sheet's number picks the plate and plateArea the part of it.
 */
#include "win32/faceplate.h"

#include <wincodec.h>

#include <stdexcept>

#include "win32/resource_ids.h"
#include "win32/window_fit.h"

namespace mirelkan::win32 {

namespace {

// Has to match the number of values in Sheet, which Draw multiplies by the plate's height.
constexpr int SheetCount = 3;

// Releases a COM object when it goes.
template <typename Interface>
class Held {
public:
    Held() = default;
    ~Held() {
        if (object_ != nullptr) object_->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    Interface** Out() { return &object_; }
    Interface* operator->() const { return object_; }
    Interface* Get() const { return object_; }

private:
    Interface* object_ = nullptr;
};

void Check(HRESULT result) {
    if (FAILED(result)) throw std::runtime_error("Cannot read the faceplate picture");
}

// The PNG in the program's resources, decoded by the Windows Imaging Component into a bitmap of
// 32 bits a pixel, top row first.
HBITMAP DecodedSheets(int resourceId) {
    const HMODULE program = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(resourceId), RT_RCDATA);
    const HGLOBAL resource = found != nullptr ? LoadResource(program, found) : nullptr;
    if (resource == nullptr) Check(E_FAIL);

    // Both pictures pass here: the second call on the same thread returns S_FALSE, which Check
    // lets through. A thread already in the multithreaded apartment fails instead.
    Check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    Held<IWICImagingFactory> factory;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out())));
    Held<IWICStream> stream;
    Check(factory->CreateStream(stream.Out()));
    Check(stream->InitializeFromMemory(static_cast<BYTE*>(LockResource(resource)),
                                       SizeofResource(program, found)));
    Held<IWICBitmapDecoder> decoder;
    Check(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnLoad,
                                           decoder.Out()));
    Held<IWICBitmapFrameDecode> frame;
    Check(decoder->GetFrame(0, frame.Out()));
    Held<IWICFormatConverter> converter;
    Check(factory->CreateFormatConverter(converter.Out()));
    Check(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                nullptr, 0, WICBitmapPaletteTypeCustom));
    UINT width = 0;
    UINT height = 0;
    Check(converter->GetSize(&width, &height));
    // Draw works out its source rows from PlateSize, so a picture of another size would show the
    // wrong parts.
    if (width != static_cast<UINT>(PlateSize.cx) ||
        height != static_cast<UINT>(PlateSize.cy * SheetCount))
        Check(E_FAIL);

    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = static_cast<LONG>(width);
    // A negative height puts the top row first in memory, the order in which CopyPixels writes.
    format.bmiHeader.biHeight = -static_cast<LONG>(height);
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bitmap == nullptr) Check(E_FAIL);
    // At four bytes a pixel a row needs no padding to the four-byte boundary a DIB requires. The
    // result is kept so that the bitmap can be deleted before Check throws.
    const HRESULT copied =
        converter->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE*>(pixels));
    if (FAILED(copied)) DeleteObject(bitmap);
    Check(copied);
    return bitmap;
}

}  // namespace

// Members are set in the order the header declares them: bitmap and context must exist before
// SelectObject joins them.
Faceplate::Sheets::Sheets(int resource)
    : bitmap(DecodedSheets(resource)),
      memory(CreateCompatibleDC(nullptr)),
      previous(SelectObject(memory, bitmap)) {}

Faceplate::Sheets::~Sheets() {
    // A bitmap cannot be deleted while it is selected into a context, so the former one goes back
    // first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

Faceplate::Faceplate() : day_(MIRELKAN_FACEPLATE_SHEETS), night_(MIRELKAN_FACEPLATE_NIGHT_SHEETS) {}

Faceplate::~Faceplate() = default;

void Faceplate::Draw(HDC dc, const RECT& to, const RECT& plateArea, Sheet sheet,
                     front::PanelFace face) const {
    const HDC sheets = (face == front::PanelFace::Night ? night_ : day_).memory;
    // Plate row 10 of Down, whose value is 1, is row PlateSize.cy + 10 of the picture.
    const int top = plateArea.top + PlateSize.cy * static_cast<int>(sheet);
    const int width = plateArea.right - plateArea.left;
    const int height = plateArea.bottom - plateArea.top;
    const int toWidth = to.right - to.left;
    const int toHeight = to.bottom - to.top;
    if (toWidth == width && toHeight == height) {
        BitBlt(dc, to.left, to.top, width, height, sheets, plateArea.left, top, SRCCOPY);
        return;
    }
    // HALFTONE averages source pixels when shrinking, and Windows asks for the brush origin to be
    // set after choosing it.
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, to.left, to.top, toWidth, toHeight, sheets, plateArea.left, top, width, height,
               SRCCOPY);
}

}  // namespace mirelkan::win32
