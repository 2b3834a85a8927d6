// The rules a front panel keeps with its timers: a tap told from a hold, MEMORY's time-out.
#include <gtest/gtest.h>

#include "front/memory_time_out.h"
#include "front/tap_or_hold.h"

namespace mirelkan::front {
namespace {

// In the last row the time runs out with the key no longer down, and the press still counts as a
// tap: a hold needs both.
TEST(TapOrHold, ATapUnlessTheKeyStayedDownForTheWholeTime) {
    struct Case {
        const char* what;
        bool timeRanOut;
        bool stillDown;
        bool held;
        bool tapped;
    };
    const Case cases[] = {
        {"let go in time", false, false, false, true},
        {"held down", true, true, true, false},
        {"slid off before the time ran out", true, false, false, true},
    };
    for (const Case& c : cases) {
        TapOrHold hold;
        hold.Pressed();
        // TimeUp is asked only if the time ran out, so in the first row Tapped has to answer
        // without it ever being called.
        const bool held = c.timeRanOut && hold.TimeUp(c.stillDown);
        EXPECT_EQ(held, c.held) << c.what;
        EXPECT_EQ(hold.Tapped(), c.tapped) << c.what;
    }
}

TEST(TapOrHold, EachPressIsToldAfresh) {
    TapOrHold hold;
    hold.Pressed();
    ASSERT_TRUE(hold.TimeUp(true));
    // The hold just told would still make Tapped false if Pressed did not clear it.
    hold.Pressed();
    EXPECT_TRUE(hold.Tapped());
}

// Start comes only when armed, full screen and not yet running; a timer already running gets Keep,
// so asking again does not begin its time anew. Stop is answered even when no timer runs, so the
// caller must be able to stop an idle one.
TEST(MemoryTimeOut, RunsOnlyWhileMemoryIsArmedFullScreen) {
    struct Case {
        bool armed, fullScreen, running;
        TimerChange change;
    };
    const Case cases[] = {
        {true, true, false, TimerChange::Start},  {true, true, true, TimerChange::Keep},
        {true, false, true, TimerChange::Stop},   {true, false, false, TimerChange::Stop},
        {false, true, true, TimerChange::Stop},   {false, true, false, TimerChange::Stop},
        {false, false, false, TimerChange::Stop},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MemoryTimeOut(c.armed, c.fullScreen, c.running), c.change)
            << c.armed << c.fullScreen << c.running;
}

}  // namespace
}  // namespace mirelkan::front
