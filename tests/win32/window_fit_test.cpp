#include "win32/window_fit.h"

#include <gtest/gtest.h>

namespace mirelkan::win32 {
namespace {

struct FitCase {
    const char* screen;
    RECT workArea;
    double monitorScale;
    POINT position;
    SIZE client;
};

constexpr RECT Frame{8, 31, 8, 8};

// On a screen with room it opens at its place and size, scaled with the monitor; where only its
// size fits it moves the least; where even that does not fit it shrinks in proportion.
TEST(FitWindow, PlacesMovesOrScalesThePanelOnTheWorkArea) {
    const FitCase cases[] = {
        {"1280x720", {0, 0, 1280, 680}, 1.0, {235, 140}, {837, 320}},
        {"1024x600", {0, 0, 1024, 560}, 1.0, {1024 - 837 - 16, 140}, {837, 320}},
        {"800x480", {0, 0, 800, 440}, 1.0, {0, 440 - 299 - 39}, {784, 299}},
        {"1920x1080 at 150%", {0, 0, 1920, 1040}, 1.5, {353, 210}, {1255, 480}},
        {"1920x1080 at 200%", {0, 0, 1920, 1040}, 2.0, {1920 - 1674 - 16, 280}, {1674, 640}},
        {"second monitor", {1920, 0, 3200, 680}, 1.0, {1920, 140}, {837, 320}},
    };
    for (const FitCase& fit : cases) {
        SCOPED_TRACE(fit.screen);
        const WindowFit got = FitWindow(fit.workArea, Frame, fit.monitorScale);
        EXPECT_EQ(got.position.x, fit.position.x);
        EXPECT_EQ(got.position.y, fit.position.y);
        EXPECT_EQ(got.clientSize.cx, fit.client.cx);
        EXPECT_EQ(got.clientSize.cy, fit.client.cy);
        EXPECT_LE(got.position.x + got.clientSize.cx + 16, fit.workArea.right);
        EXPECT_LE(got.position.y + got.clientSize.cy + 39, fit.workArea.bottom);
        EXPECT_LE(got.scale, fit.monitorScale);
    }
}

}  // namespace
}  // namespace mirelkan::win32
