#include "win32/key_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mirelkan::win32 {
namespace {

constexpr SIZE Band{150, 64};

// A name drawn white on black in a band of its own, as the screen's pixels.
class BandPicture {
public:
    BandPicture() {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = Band.cx;
        info.bmiHeader.biHeight = -Band.cy;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        SelectObject(dc_, bitmap_);
    }
    ~BandPicture() {
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    BandPicture(const BandPicture&) = delete;
    BandPicture& operator=(const BandPicture&) = delete;

    std::vector<std::uint32_t> Of(const std::string& name, int inkHeight) {
        const RECT band{0, 0, Band.cx, Band.cy};
        FillRect(dc_, &band, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        SetTextColor(dc_, RGB(255, 255, 255));
        DrawKeyName(dc_, band, name, inkHeight);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits_);
        return {pixels, pixels + Band.cx * Band.cy};
    }

    // The rows the name's ink covers.
    int InkRows(const std::vector<std::uint32_t>& picture) const {
        int top = Band.cy, bottom = -1;
        for (int y = 0; y < Band.cy; ++y)
            for (int x = 0; x < Band.cx; ++x)
                if ((picture[y * Band.cx + x] & 0xffffff) != 0) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top + 1;
    }

    HDC Dc() const { return dc_; }

private:
    HDC dc_ = CreateCompatibleDC(nullptr);
    HBITMAP bitmap_ = nullptr;
    void* bits_ = nullptr;
};

// Every key's name at the one size they share: whole names make it no smaller than the least,
// and each name leaves ink at least that high; two names alike to their last letters look apart.
TEST(KeyNames, EveryNameIsDrawnAtTheSharedSizeAndNamesAlikeLookApart) {
    BandPicture picture;
    const std::vector<std::string> names{"Klassik Radio",  "Deutschlandfunk", "Radio Paradise",
                                         "Radio Paradies", "BBC Radio 4",     "Jazz FM",
                                         "NDR 2",          "Bayern 3"};
    const int least = 16;
    const int height = SharedNameHeight(picture.Dc(), names, Band, 24, least);
    EXPECT_GE(height, least);
    EXPECT_LE(height, 24);
    for (const std::string& name : names)
        EXPECT_GE(picture.InkRows(picture.Of(name, height)), least) << name;
    EXPECT_NE(picture.Of("Radio Paradise", height), picture.Of("Radio Paradies", height));
    // None named: the band's own size.
    EXPECT_EQ(SharedNameHeight(picture.Dc(), std::vector<std::string>(8), Band, 24, least), 24);
}

}  // namespace
}  // namespace mirelkan::win32
