/*
 * Checks that a night face is dark either by hand or by a window of the clock, and that each
 * choice reaches the store at once, where the next face loads it. The faces come from the fixture,
 * share its store and read the minute from its now, so a test moves the time by setting a member.
 * The last test makes the same choices through commands run with no panel and reads the same two
 * values back, Night and NightAuto.
 */
#include "front/night_face.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "command/command_without_panel.h"
#include "memory/station_memory.h"
#include "tests/support/recording_pin_port.h"
#include "tests/support/temporary_station_memory.h"

namespace mirelkan {
namespace {

// Minutes since midnight, the unit of both the clock and the windows: At(19, 0) is 1140, and the
// day runs from 0 to At(23, 59), which is 1439.
constexpr int At(int hours, int minutes) { return hours * 60 + minutes; }

// A night face on the platform's real store, read by a clock the test sets.
class NightFaceTest : public ::testing::Test {
protected:
    // Each call makes a new face on the same store, so two faces share only what was saved. The
    // clock captures the fixture and not the minute, so a face already made sees every later
    // change of now.
    NightFace Face() {
        return NightFace(store.Memory(), [this] { return now; });
    }
    // Reads the stored text itself, past any face, so a test can tell what was saved from what a
    // face remembers.
    std::string Stored(const char* name) const { return store.Memory().LoadValue(name); }

    testing::TemporaryStationMemory store;
    int now = At(12, 0);
};

TEST_F(NightFaceTest, ByHandOnOrOffAtAnyHourAndKeptAsOneOrZero) {
    NightFace night = Face();
    night.Load();
    EXPECT_FALSE(night.Dark());
    night.SetOn(true);
    EXPECT_EQ(Stored("Night"), "1");
    // The first and last minute of the day and noon: by hand, the hour must make no difference.
    for (const int minute : {At(0, 0), At(12, 0), At(23, 59)}) {
        now = minute;
        EXPECT_TRUE(night.Dark()) << minute;
    }
    night.SetOn(false);
    EXPECT_EQ(Stored("Night"), "0");
    EXPECT_FALSE(night.Dark());
}

// A window takes in its first minute and leaves out its last, and one whose start is later than
// its end runs over midnight. From 19:00 to 07:00, 1140 to 420, the face is dark at 1140, at 1439
// and at 0, and light again at 420.
TEST_F(NightFaceTest, FollowsItsWindowByTheClock) {
    struct Case {
        NightWindow window;
        int minute;
        bool dark;
    };
    const Case cases[] = {
        // Across midnight.
        {{At(19, 0), At(7, 0)}, At(18, 59), false},
        {{At(19, 0), At(7, 0)}, At(19, 0), true},
        {{At(19, 0), At(7, 0)}, At(23, 59), true},
        {{At(19, 0), At(7, 0)}, At(0, 0), true},
        {{At(19, 0), At(7, 0)}, At(6, 59), true},
        {{At(19, 0), At(7, 0)}, At(7, 0), false},
        {{At(19, 0), At(7, 0)}, At(12, 0), false},
        // Within one day: a night shift's nap.
        {{At(1, 30), At(5, 0)}, At(1, 29), false},
        {{At(1, 30), At(5, 0)}, At(1, 30), true},
        {{At(1, 30), At(5, 0)}, At(4, 59), true},
        {{At(1, 30), At(5, 0)}, At(5, 0), false},
        {{At(1, 30), At(5, 0)}, At(23, 0), false},
    };
    NightFace night = Face();
    for (const Case& test : cases) {
        // One face serves all rows, so each Follow must replace the window before it. The clock
        // moves only after Follow, which shows that Dark reads the time when asked and not when
        // the window was set.
        night.Follow(test.window);
        now = test.minute;
        EXPECT_EQ(night.Dark(), test.dark)
            << ClockText(test.window.from) << "-" << ClockText(test.window.to) << " at "
            << ClockText(test.minute);
    }
}

TEST_F(NightFaceTest, TheClockRulesWhileAWindowIsFollowedUntilChosenByHand) {
    NightFace night = Face();
    // On by hand first, so that the light face at noon can only come from the window overruling
    // that choice.
    night.SetOn(true);
    night.Follow({At(19, 0), At(7, 0)});
    EXPECT_EQ(Stored("NightAuto"), "19:00 07:00");
    now = At(12, 0);
    EXPECT_FALSE(night.Dark());
    now = At(22, 0);
    EXPECT_TRUE(night.Dark());
    // The key turns the face worn now the other way, and the clock no longer rules.
    night.Toggle();
    EXPECT_FALSE(night.Dark());
    EXPECT_EQ(night.Window(), std::nullopt);
    EXPECT_EQ(Stored("NightAuto"), "");
    // At 23:00 the window would make the face dark, so a light face shows that Toggle really ended
    // the following.
    now = At(23, 0);
    EXPECT_FALSE(night.Dark());
}

TEST_F(NightFaceTest, IsRememberedByTheNextRun) {
    {
        NightFace first = Face();
        first.SetOn(true);
    }
    NightFace second = Face();
    second.Load();
    EXPECT_TRUE(second.Dark());
    second.Follow({At(21, 15), At(6, 45)});

    // The second face is still alive here, so its window must have been saved by Follow itself and
    // not when the face goes.
    NightFace third = Face();
    third.Load();
    EXPECT_EQ(third.Window(), (NightWindow{At(21, 15), At(6, 45)}));
    // The choice by hand is kept underneath the window: the first face's "on" is still there
    // though the clock now rules.
    EXPECT_TRUE(third.ChosenOn());
    now = At(21, 14);
    EXPECT_FALSE(third.Dark());
    now = At(21, 15);
    EXPECT_TRUE(third.Dark());
}

TEST_F(NightFaceTest, StoredTextThatIsNeitherReadsAsTheDayFaceByHand) {
    // Only exactly "1" means on, so "11" and "1 " do not. A window needs two different, valid
    // times with one space between: a lone time, equal ends, hour 25 and a double space are all
    // refused. Each pair is read by a fresh face, so nothing carries over from the pair before.
    for (const char* night : {"", "yes", "11", "1 ", "0"}) {
        for (const char* window : {"", "19:00", "19:00 19:00", "25:00 07:00", "19:00  07:00"}) {
            store.Memory().SaveValue("Night", night);
            store.Memory().SaveValue("NightAuto", window);
            NightFace face = Face();
            face.Load();
            EXPECT_FALSE(face.Dark()) << '"' << night << "\" \"" << window << '"';
            EXPECT_EQ(face.Window(), std::nullopt) << window;
        }
    }
}

TEST_F(NightFaceTest, WithoutAPanelTheWordsAreKeptAndNothingIsSent) {
    testing::RecordingPinPort port;
    using Word = RadioCommand::Word;
    EXPECT_EQ(RunWithoutPanel({Word::NightOn}, port, store.Memory()), "");
    EXPECT_EQ(Stored("Night"), "1");
    // Following a window leaves Night at "1", while NightOff below writes "0" and clears the
    // window too, just as a choice by hand does on a face.
    EXPECT_EQ(RunWithoutPanel({.word = Word::NightAuto, .window = {At(19, 0), At(7, 0)}}, port,
                              store.Memory()),
              "");
    EXPECT_EQ(Stored("Night"), "1");
    EXPECT_EQ(Stored("NightAuto"), "19:00 07:00");
    RunWithoutPanel({Word::NightOff}, port, store.Memory());
    EXPECT_EQ(Stored("Night"), "0");
    EXPECT_EQ(Stored("NightAuto"), "");
    EXPECT_TRUE(port.Written().empty());
}

}  // namespace
}  // namespace mirelkan
