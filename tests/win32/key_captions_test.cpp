#include "win32/key_captions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "front/caption_fit.h"
#include "win32/form_layout.h"
#include "win32/full_screen_layout.h"
#include "win32/pixel_picture.h"

namespace mirelkan::win32 {
namespace {

// Where the ink of a caption drawn as the form draws it lies across its key: from the left edge
// to the first inked column, and from the last to the right edge.
struct Margins {
    int left;
    int right;
};

Margins MarginsOf(const RECT& key, const RECT& area, Face face, int fontHeight,
                  const std::wstring& text) {
    PixelPicture picture(key.right, key.bottom);
    const HDC dc = picture.Dc();
    const HFONT font = PanelFonts::Create(face, fontHeight);
    const HGDIOBJ previousFont = SelectObject(dc, font);
    FillRect(dc, &key, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    RECT drawn = area;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &drawn,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    const std::vector<std::uint32_t> pixels = picture.Pixels();
    int first = key.right, last = -1;
    for (int y = 0; y < key.bottom; ++y)
        for (int x = 0; x < key.right; ++x)
            if (pixels[y * key.right + x] != 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    SelectObject(dc, previousFont);
    DeleteObject(font);
    return {first, key.right - 1 - last};
}

// Full screen at every shape the face is laid out for, each key's caption stands inside its key
// with the plate's clearance on both sides, its ink in the middle: "0,5 MHz >>" runs to neither
// edge, "<< 1 MHz" sits no nearer one side than the other.
TEST(KeyCaptions, KeepAMarginInsideTheirKeysAndStandInTheMiddleAtEveryShape) {
    const PanelFonts fonts;
    const HDC dc = CreateCompatibleDC(nullptr);
    for (const SIZE screen : {SIZE{800, 480}, SIZE{1024, 600}, SIZE{1280, 400}, SIZE{1280, 720}}) {
        SCOPED_TRACE(std::to_string(screen.cx) + "x" + std::to_string(screen.cy));
        const front::FullScreenFace face =
            front::FullScreenFaceOf(ScreenShapeOf({0, 0, screen.cx, screen.cy}, 96), true);
        const double scale = FullScreenScale(face);
        const int clearance = static_cast<int>(std::lround(front::CaptionClearance * scale));
        for (const FullScreenControl& placed : FullScreenControls(face)) {
            const FormControl& control = *FindFormControl(placed.id);
            if (control.kind != ControlKind::StepKey && control.kind != ControlKind::PresetKey &&
                control.kind != ControlKind::InfoKey && control.kind != ControlKind::LatchingKey)
                continue;
            SCOPED_TRACE(std::string(control.caption.begin(), control.caption.end()));
            const RECT key{0, 0, placed.at.right - placed.at.left,
                           placed.at.bottom - placed.at.top};
            const RECT area =
                control.kind == ControlKind::PresetKey ? CapSquare(key, face.nameBand) : key;
            std::vector<std::wstring> captions;
            for (const FormControl& other : FormControls())
                if (other.kind == control.kind) captions.push_back(other.caption);
            const KeyCaption fit =
                FitKeyCaption(dc, control.face, FontHeightFor(control.face, placed.textHeight),
                              area, scale, control.caption, captions);
            const Margins margins =
                MarginsOf(key, fit.area, control.face, fit.fontHeight, control.caption);
            EXPECT_GE(margins.left - area.left, clearance);
            EXPECT_GE(key.right - area.right + margins.right, clearance);
            EXPECT_LE(
                std::abs((margins.left - area.left) - (margins.right - (key.right - area.right))),
                1)
                << margins.left << " " << margins.right;
        }
    }
    DeleteDC(dc);
}

}  // namespace
}  // namespace mirelkan::win32
