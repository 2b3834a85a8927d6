/*
 * Runs FitWindow over a table of screens and compares each position and client size with the
 * expected one. The two PrintTo overloads only make failed comparisons readable.
 */
#include "panel/panel_on_screen.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload must sit in QRect's own
// namespace, which a Qt build may rename.
QT_BEGIN_NAMESPACE
void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}
QT_END_NAMESPACE

namespace mirelkan {

void PrintTo(const WindowFit& fit, std::ostream* out) {
    *out << "at " << fit.position.x() << ',' << fit.position.y() << ' ' << fit.clientSize.width()
         << 'x' << fit.clientSize.height();
}

namespace testing {
namespace {

struct FitCase {
    // Only a label for failure messages; the numbers tested are those in available.
    const char* screen;
    QRect available;
    QMargins frame;
    WindowFit fit;
};

TEST(FitWindow, AtItsPlaceMovedInsideOrScaledDownToFit) {
    const QMargins none;
    // Left, top, right, bottom: the frame takes 8 pixels of width and 34 of height.
    const QMargins titled(4, 30, 4, 4);
    // Positions are the frame's corner: framed on 1024x600, x is 1024 - 837 - 8 = 179. Scaled
    // sizes round down: 800 * 320 / 837 = 305.8 gives 305.
    const FitCase cases[] = {
        {"1280x720", {0, 0, 1280, 720}, none, {{235, 140}, {837, 320}}},
        {"1280x720, framed", {0, 0, 1280, 720}, titled, {{235, 140}, {837, 320}}},
        {"1024x600", {0, 0, 1024, 600}, none, {{187, 140}, {837, 320}}},
        {"1024x600, framed", {0, 0, 1024, 600}, titled, {{179, 140}, {837, 320}}},
        {"1072x460 exactly", {0, 0, 1072, 460}, none, {{235, 140}, {837, 320}}},
        {"1024x400, framed", {0, 0, 1024, 400}, titled, {{179, 46}, {837, 320}}},
        {"800x480", {0, 0, 800, 480}, none, {{0, 140}, {800, 305}}},
        {"800x480, framed", {0, 0, 800, 480}, titled, {{0, 140}, {792, 302}}},
        {"800x480 below a top bar", {0, 28, 800, 452}, none, {{0, 140}, {800, 305}}},
        {"800x480 beside a left bar", {64, 0, 736, 480}, none, {{64, 140}, {736, 281}}},
        {"upright 600x1024", {0, 0, 600, 1024}, none, {{0, 140}, {600, 229}}},
        {"low 1920x300", {0, 0, 1920, 300}, none, {{235, 0}, {784, 300}}},
        {"second screen to the right", {1280, 0, 1024, 600}, none, {{1280, 140}, {837, 320}}},
    };
    for (const FitCase& test : cases) {
        SCOPED_TRACE(test.screen);
        EXPECT_EQ(FitWindow(test.available, test.frame), test.fit);
    }
}

}  // namespace
}  // namespace testing
}  // namespace mirelkan
