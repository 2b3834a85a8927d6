// Where a front panel's window goes on a screen, whichever toolkit shows it.
#include "front/window_fit.h"

#include <gtest/gtest.h>

namespace mirelkan::front {
namespace {

// At scale 1 the client area is 837 by 320, wanted at 235, 140. In the 800 wide room the frame
// leaves 784, so the scale is 784 / 837 and the height 299.7, cut to 299. At 150% the left edge,
// 352.5, becomes 353, and the width, 1255.5, becomes 1255. The last room is smaller than the frame
// alone, and all results are zero.
TEST(FitWindow, AtItsPlaceMovedInsideOrScaledDownWithTheMonitorsScale) {
    struct Case {
        const char* screen;
        Area room;
        double monitorScale;
        WindowFit fit;
    };
    // The frame adds 8 + 8 = 16 to the width and 31 + 8 = 39 to the height, the numbers taken off
    // in the cases and added again in the last checks.
    const Frame frame{8, 31, 8, 8};
    const Case cases[] = {
        {"room to spare", {0, 0, 1280, 680}, 1, {235, 140, 837, 320, 1}},
        {"moved in", {0, 0, 1024, 560}, 1, {1024 - 837 - 16, 140, 837, 320, 1}},
        {"scaled down", {0, 0, 800, 440}, 1, {0, 440 - 299 - 39, 784, 299, 784.0 / 837}},
        {"at 150%", {0, 0, 1920, 1040}, 1.5, {353, 210, 1255, 480, 1.5}},
        {"a second monitor", {1920, 0, 1280, 680}, 1, {1920, 140, 837, 320, 1}},
        {"no room at all", {0, 0, 10, 20}, 1, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const WindowFit fit = FitWindow(c.room, frame, c.monitorScale);
        EXPECT_EQ(fit.left, c.fit.left);
        EXPECT_EQ(fit.top, c.fit.top);
        EXPECT_EQ(fit.clientWidth, c.fit.clientWidth);
        EXPECT_EQ(fit.clientHeight, c.fit.clientHeight);
        // Client sizes are whole pixels, so a scale taken from them is slightly off: 1255 / 837 is
        // 1.4994, not 1.5.
        EXPECT_NEAR(fit.scale, c.fit.scale, 0.002);
        // Wholly in the room, whenever it fits at all.
        if (fit.clientWidth > 0) {
            EXPECT_LE(fit.left + fit.clientWidth + 16, c.room.left + c.room.width);
            EXPECT_LE(fit.top + fit.clientHeight + 39, c.room.top + c.room.height);
        }
    }
}

}  // namespace
}  // namespace mirelkan::front
