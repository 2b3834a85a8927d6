/*
 * Keeps a 32-bit bitmap selected into its own memory device context, so that what GDI draws there
 * can be read straight from the bitmap's memory.
 */
#include "win32/pixel_picture.h"

#include <stdexcept>

namespace mirelkan::win32 {

PixelPicture::PixelPicture(int width, int height)
    : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap_ == nullptr) {
        // The destructor does not run when the constructor throws.
        DeleteDC(dc_);
        throw std::runtime_error("Cannot make a picture in memory");
    }
    previous_ = SelectObject(dc_, bitmap_);
    pixels_ = static_cast<const std::uint32_t*>(bits);
}

PixelPicture::~PixelPicture() {
    // A bitmap still selected cannot be deleted.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
}

std::vector<std::uint32_t> PixelPicture::Pixels() const {
    // GDI may batch drawing; this finishes it before the memory is read.
    GdiFlush();
    std::vector<std::uint32_t> colours(pixels_, pixels_ + width_ * height_);
    // Clears the unused top byte, so equal colours compare equal.
    for (std::uint32_t& colour : colours) colour &= 0xffffff;
    return colours;
}

}  // namespace mirelkan::win32
