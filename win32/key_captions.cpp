/*
 * Finds where a caption's ink really lies and uses it to size and centre key captions. InkSpanOf
 * draws the text into an off-screen picture and scans its pixels; FitKeyCaption measures the
 * captions of a kind with it while a height is sought, then once more the caption at hand.
 */
#include "win32/key_captions.h"

#include <algorithm>
#include <vector>

#include "front/caption_fit.h"
#include "win32/pixel_picture.h"

namespace mirelkan::win32 {

InkSpan InkSpanOf(HDC dc, HFONT font, const std::wstring& text) {
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, previous);
    // Drawn white on black with room on both sides for ink beyond the advances.
    const int pad = std::max<int>(extent.cy, 1);
    PixelPicture picture(extent.cx + 2 * pad, std::max<int>(extent.cy, 1));
    const HDC memory = picture.Dc();
    const HGDIOBJ previousFont = SelectObject(memory, font);
    const RECT all{0, 0, picture.Width(), picture.Height()};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, RGB(255, 255, 255));
    TextOutW(memory, pad, 0, text.c_str(), static_cast<int>(text.size()));
    const std::vector<std::uint32_t> pixels = picture.Pixels();
    // Starting crossed over, they stay so when no pixel is lit.
    int left = picture.Width(), right = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (pixels[y * picture.Width() + x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
    SelectObject(memory, previousFont);
    // Empty text or spaces leave no ink: the advances stand in for it.
    if (right <= left) return {0, static_cast<int>(extent.cx)};
    // Back from the picture to the text's origin, so ink left of it is negative.
    return {left - pad, right - pad};
}

KeyCaption FitKeyCaption(HDC dc, Face face, int askedHeight, const RECT& area, double scale,
                         const std::wstring& text, std::span<const std::wstring> captionsOfKind) {
    // Measured anew at each height, as the ink need not grow in proportion.
    const auto widestAt = [&](int height) {
        const HFONT font = PanelFonts::Create(face, height);
        int widest = 0;
        for (const std::wstring& caption : captionsOfKind) {
            const InkSpan ink = InkSpanOf(dc, font, caption);
            widest = std::max(widest, ink.right - ink.left);
        }
        DeleteObject(font);
        return static_cast<double>(widest);
    };
    const int height =
        front::FittedSize(askedHeight, front::CaptionRoom(area.right - area.left, scale), widestAt);
    const HFONT font = PanelFonts::Create(face, height);
    const InkSpan ink = InkSpanOf(dc, font, text);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, previous);
    DeleteObject(font);
    RECT centred = area;
    // DrawText centres the advances rounding down; the ink's middle goes to the area's.
    const int width = area.right - area.left;
    // In an area 100 wide, advances of 60 with ink from 2 to 66 put the ink at 20 + 2 = 22; it
    // should begin at (100 - 64) / 2 = 18, so the rectangle moves 4 to the left.
    const int inkLeft = (width - extent.cx) / 2 + ink.left;
    const int wantedLeft = (width - (ink.right - ink.left)) / 2;
    OffsetRect(&centred, wantedLeft - inkLeft, 0);
    return {height, centred};
}

}  // namespace mirelkan::win32
