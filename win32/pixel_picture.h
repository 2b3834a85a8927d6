#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace mirelkan::win32 {

// A picture in memory to draw into with GDI and read back: 32 bits a pixel (0x00RRGGBB), top
// row first, selected into a device context of its own.
class PixelPicture {
public:
    PixelPicture(int width, int height);
    ~PixelPicture();
    PixelPicture(const PixelPicture&) = delete;
    PixelPicture& operator=(const PixelPicture&) = delete;

    HDC Dc() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Every pixel's colour as drawn so far, row after row.
    std::vector<std::uint32_t> Pixels() const;

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    const std::uint32_t* pixels_ = nullptr;
};

}  // namespace mirelkan::win32
