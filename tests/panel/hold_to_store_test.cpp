// Holding a preset key stores the station in it, as on a car radio; a shorter press recalls.
#include <QLabel>
#include <QTest>
#include <filesystem>

#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

using namespace std::chrono_literals;

// On preset 3's station 87.5, stepped up to 88.5; preset 3 holds 87.5.
class HoldToStore : public PanelTest {
protected:
    void SetUp() override {
        times.hold = 50ms;
        memory.SaveSlot(SlotOfPresetKey(3), "98200000");
        memory.SaveSlot(LastFrequencySlot, "98200000");
        Open();
        Key("BitBtn4").click();
        port.Clear();
    }

    bool NoticeShown() const { return form->findChild<QLabel*>("Label8")->isVisible(); }

    // Pressed until the key has been held, or for long enough to tell that it never will be.
    bool HoldDown(QAbstractButton& key) {
        QTest::mousePress(&key, Qt::LeftButton);
        return QTest::qWaitFor([&] { return NoticeShown(); }, 2000);
    }
};

TEST_F(HoldToStore, AShortPressRecalls) {
    QTest::mousePress(&Key("BitBtn7"), Qt::LeftButton);
    QTest::mouseRelease(&Key("BitBtn7"), Qt::LeftButton);

    EXPECT_EQ(Text("Label2"), "FM 87.5");
    EXPECT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(memory.LoadSlot(SlotOfPresetKey(3)), "98200000");
    EXPECT_FALSE(NoticeShown());
}

// The display says so while the finger is still down, and lifting it recalls nothing.
TEST_F(HoldToStore, AHoldStoresTheStationSendsNothingAndSaysSo) {
    ASSERT_TRUE(HoldDown(Key("BitBtn7")));
    EXPECT_EQ(memory.LoadSlot(SlotOfPresetKey(3)), "99200000");
    EXPECT_EQ(Text("Label8"), "P3\nSTORED");
    EXPECT_EQ(Text("Label7"), "P3");
    QTest::mouseRelease(&Key("BitBtn7"), Qt::LeftButton);

    EXPECT_TRUE(port.Events().empty());
    EXPECT_EQ(Text("Label2"), "FM 88.5");
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), "99200000");
    EXPECT_TRUE(errors.shown.empty());

    // The next tap recalls again.
    Key("BitBtn4").click();
    Key("BitBtn7").click();
    EXPECT_EQ(Text("Label2"), "FM 88.5");
}

TEST_F(HoldToStore, AHoldWithMemoryArmedStoresOnceAndMemoryComesUp) {
    Key("SpeedButton1").click();
    ASSERT_TRUE(HoldDown(Key("BitBtn12")));
    QTest::mouseRelease(&Key("BitBtn12"), Qt::LeftButton);

    EXPECT_EQ(memory.LoadSlot(SlotOfPresetKey(8)), "99200000");
    EXPECT_FALSE(Key("SpeedButton1").isChecked());
    EXPECT_TRUE(port.Events().empty());
}

// MEMORY then a key stores as holding the key does, and the display says so alike; nothing sent.
TEST_F(HoldToStore, MemoryThenAKeyStoresAndSaysSo) {
    Key("SpeedButton1").click();
    Key("BitBtn9").click();
    EXPECT_EQ(memory.LoadSlot(SlotOfPresetKey(5)), "99200000");
    EXPECT_EQ(Text("Label8"), "P5\nSTORED");
    EXPECT_TRUE(NoticeShown());
    EXPECT_FALSE(Key("SpeedButton1").isChecked());
    EXPECT_TRUE(port.Events().empty());

    // A recall says nothing.
    Key("BitBtn4").click();
    Key("BitBtn9").click();
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(Text("Label2"), "FM 88.5");
}

// A finger that slid off the key before the time was up neither stores nor recalls.
TEST_F(HoldToStore, AFingerThatSlidesOffDoesNothing) {
    QAbstractButton& key = Key("BitBtn7");
    QTest::mousePress(&key, Qt::LeftButton);
    QTest::mouseMove(&key, QPoint(-20, -20));
    QTest::qWait(10 * times.hold.count());
    QTest::mouseRelease(&key, Qt::LeftButton, {}, QPoint(-20, -20));

    EXPECT_EQ(memory.LoadSlot(SlotOfPresetKey(3)), "98200000");
    EXPECT_TRUE(port.Events().empty());
    EXPECT_FALSE(NoticeShown());
}

TEST_F(HoldToStore, AStoreThatFailsIsReportedAndShowsNoConfirmation) {
    std::filesystem::create_directories(memory.KeyDirectory() / std::to_string(SlotOfPresetKey(5)));
    QTest::mousePress(&Key("BitBtn9"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.shown.empty(); }, 2000));
    QTest::mouseRelease(&Key("BitBtn9"), Qt::LeftButton);

    EXPECT_EQ(errors.shown, std::vector<QString>{"Failed to set data for '5'"});
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(port.Events().empty());
}

}  // namespace
}  // namespace mirelkan::testing
