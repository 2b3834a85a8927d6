/*
 * Lays out the full screen face for several monitor sizes and measures the result against the
 * sizes in millimetres that the front demands. Each size is turned into a face and the controls
 * placed on it, whose rectangles are then compared in window coordinates. The font test works
 * apart from the layout: it draws no text, but asks GDI for the measured glyph of a capital at
 * each requested height.
 */
#include "win32/full_screen_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "win32/control_ids.h"
#include "win32/form_layout.h"

namespace mirelkan::win32 {
namespace {

// Both the screen's shape and the conversion to millimetres use this density, so the measured
// sizes hold only while the two agree.
constexpr UINT Dpi = 96;

// Whether cutting inner by outer leaves inner unchanged. An empty inner is within nothing, since
// IntersectRect then returns FALSE.
bool Within(const RECT& inner, const RECT& outer) {
    RECT both{};
    return IntersectRect(&both, &inner, &outer) && EqualRect(&both, &inner);
}

// Right and bottom edges are exclusive, so rectangles that only touch do not overlap: one ending
// at x = 10 and one beginning there have no pixel in common.
bool Overlap(const RECT& one, const RECT& other) {
    RECT both{};
    return IntersectRect(&both, &one, &other) != FALSE;
}

// 96 pixels make 25.4 mm, so a key of 12 mm needs 46 pixels (12.17 mm); 45 give only 11.9.
double Mm(int pixels) { return pixels * 25.4 / Dpi; }

// A face with its controls for one screen size. The face has to be declared before the controls,
// because members are initialised in that order and the controls are computed from it.
struct Laid {
    front::FullScreenFace face;
    std::vector<FullScreenControl> controls;

    explicit Laid(SIZE screen)
        : face(front::FullScreenFaceOf(ScreenShapeOf({0, 0, screen.cx, screen.cy}, Dpi), true)),
          controls(FullScreenControls(face)) {}

    // The id must be one the layout has placed. The reference points into controls and lives as
    // long as this object.
    const FullScreenControl& Of(int id) const {
        return *std::ranges::find(controls, id, &FullScreenControl::id);
    }
    // In the window: the readouts lie in Panel1.
    RECT InWindow(const FullScreenControl& control) const {
        RECT at = control.at;
        // A readout's rectangle counts from the panel's corner: a left of 10 in a panel at 100
        // lies at 110 in the window. The other kinds are in window coordinates already.
        if (FindFormControl(control.id)->kind == ControlKind::Readout) {
            const RECT& panel = Of(Panel1Id).at;
            OffsetRect(&at, panel.left, panel.top);
        }
        return at;
    }
};

// Every control of the form is placed once: on the monitor, the keys, the readout panel and the
// display window none over another and covering nine tenths of it each way, the readouts in their
// panel, the display window's lines on its glass; preset and step keys at least 12 mm, the
// frequency 10 mm, the texts 4 mm.
TEST(FullScreenControls, FillTheMonitorAtTheSizesADriverNeeds) {
    for (const SIZE screen :
         {SIZE{800, 480}, SIZE{1280, 400}, SIZE{1024, 600}, SIZE{1280, 720}, SIZE{1920, 720}}) {
        SCOPED_TRACE(std::to_string(screen.cx) + "x" + std::to_string(screen.cy));
        const Laid laid(screen);
        std::set<int> placed;
        for (const FullScreenControl& control : laid.controls) placed.insert(control.id);
        std::set<int> wanted;
        for (const FormControl& control : FormControls()) wanted.insert(control.id);
        EXPECT_EQ(placed, wanted);
        // The sets alone would hide a control placed twice, as a set keeps one of each id; the
        // equal sizes rule that out.
        EXPECT_EQ(placed.size(), laid.controls.size());

        const RECT monitor{0, 0, screen.cx, screen.cy};
        const RECT glass{laid.face.displayWindow.left, laid.face.displayWindow.top,
                         laid.face.displayWindow.left + laid.face.displayWindow.width,
                         laid.face.displayWindow.top + laid.face.displayWindow.height};
        // What must not overlap: the glass and the controls that stand directly on the monitor.
        // Readouts and indicators stay out of it, as they lie on the panel and the glass on
        // purpose.
        std::vector<RECT> side{glass};
        RECT covered = glass;
        for (const FullScreenControl& control : laid.controls) {
            SCOPED_TRACE(control.id);
            const RECT at = laid.InWindow(control);
            EXPECT_TRUE(Within(at, monitor));
            EXPECT_LT(at.left, at.right);
            EXPECT_LT(at.top, at.bottom);
            UnionRect(&covered, &covered, &at);
            switch (FindFormControl(control.id)->kind) {
                case ControlKind::Readout:
                    EXPECT_TRUE(Within(at, laid.InWindow(laid.Of(Panel1Id))));
                    break;
                case ControlKind::Indicator:
                    EXPECT_TRUE(Within(at, glass));
                    break;
                default:
                    side.push_back(at);
                    break;
            }
        }
        for (std::size_t i = 0; i < side.size(); ++i)
            for (std::size_t j = i + 1; j < side.size(); ++j)
                EXPECT_FALSE(Overlap(side[i], side[j])) << i << " and " << j;
        // The outer bounds of everything placed, not the summed areas: at 800 x 480 they must span
        // at least 720 by 432 pixels.
        EXPECT_GE(covered.right - covered.left, 0.9 * screen.cx);
        EXPECT_GE(covered.bottom - covered.top, 0.9 * screen.cy);

        const RECT mute = laid.Of(SpeedButtonId(2)).at;
        // The eight preset keys (1 and 6 to 12), then the four step keys (2 to 5). Their shorter
        // side must reach the least target size, and none may have a smaller area than the mute
        // key.
        for (const int number : {1, 6, 7, 8, 9, 10, 11, 12, 2, 3, 4, 5}) {
            SCOPED_TRACE(number);
            const RECT key = laid.Of(BitBtnId(number)).at;
            const LONG wide = key.right - key.left;
            const LONG high = key.bottom - key.top;
            EXPECT_GE(Mm(std::min(wide, high)), front::LeastTargetMm);
            EXPECT_GE(wide * high, (mute.right - mute.left) * (mute.bottom - mute.top));
        }
        EXPECT_GE(Mm(laid.Of(LabelId(2)).textHeight), front::LeastFrequencyMm);
        for (const int id :
             {LabelId(5), LabelId(6), LabelId(7), LabelId(8), LabelId(9), SpeedButtonId(1),
              SpeedButtonId(2), BitBtnId(13), BitBtnId(2), BitBtnId(1)})
            EXPECT_GE(Mm(laid.Of(id).textHeight), front::LeastTextMm) << id;
        EXPECT_GE(Mm(laid.face.nameHeight), front::LeastTextMm);
        // The station's name has its band on the key, under the numeral's round cap.
        const RECT key = laid.Of(BitBtnId(1)).at;
        const RECT cap = CapSquare(key, laid.face.nameBand);
        EXPECT_TRUE(Within(cap, key));
        EXPECT_LE(cap.bottom, key.bottom - laid.face.nameBand);
        EXPECT_EQ(cap.right - cap.left, cap.bottom - cap.top);
    }
}

// A font made at the height given stands its capitals at least as high as asked, whichever face
// the system gives for it.
TEST(FontHeightFor, CapitalsStandAtLeastAsHighAsAsked) {
    const HDC dc = CreateCompatibleDC(nullptr);
    for (const Face face : {Face::Display, Face::Readout})
        for (const int ink : {8, 15, 40, 90}) {
            const HFONT font = PanelFonts::Create(face, FontHeightFor(face, ink));
            const HGDIOBJ previous = SelectObject(dc, font);
            GLYPHMETRICS metrics{};
            // The 2 x 2 identity in fixed point, each entry written as fraction then whole part,
            // so the glyph is measured unscaled.
            constexpr MAT2 Identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
            ASSERT_NE(GetGlyphOutlineW(dc, L'M', GGO_METRICS, &metrics, 0, nullptr, &Identity),
                      GDI_ERROR);
            EXPECT_GE(static_cast<int>(metrics.gmBlackBoxY), ink) << ink;
            // The upper limit keeps the font from passing by being far too large: for 40 pixels
            // asked, 40 to 46 are accepted.
            EXPECT_LE(static_cast<int>(metrics.gmBlackBoxY), ink + ink / 10 + 2) << ink;
            // The font has to leave the device context before it is deleted, since GDI does not
            // free an object that is still selected.
            SelectObject(dc, previous);
            DeleteObject(font);
        }
    DeleteDC(dc);
}

}  // namespace
}  // namespace mirelkan::win32
