/*
 * Prepares the store and the port, opens the panel, then checks what start-up left in the labels,
 * the sent words, the store and the error list. Whatever a test needs must be in place before
 * Open(), since start-up reads it there. Slot 10 holds the last frequency as text, 10.7 MHz above
 * the station shown: 98200000 gives FM 87.5.
 */
#include <filesystem>

#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

using PanelStartUp = PanelTest;

TEST_F(PanelStartUp, RestoresTheLastFrequencyShowsItAndSendsItOnce) {
    memory.SaveSlot(10, "98200000");
    port.devices = 1;
    Open();

    EXPECT_EQ(Text("Label2"), "FM 87.5");
    EXPECT_EQ(Text("Label1"), "001101011110000010000011");
    EXPECT_EQ(Text("Label4"), "98200000");
    EXPECT_EQ(Text("Label3"), "1");
    ASSERT_EQ(SentWords().size(), 1u);
    // The leading eleven bits are the divider, lowest bit first: 98200000 / 50000 = 1964, binary
    // 11110101100, sent as 00110101111.
    EXPECT_EQ(SentWords()[0].bits, "001101011110000010000011");
    EXPECT_EQ(port.OpenCloseCycles(), 1);
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(PanelStartUp, FirstRunTunesTheInitialFrequencyWithoutAnError) {
    Open();

    EXPECT_TRUE(errors.shown.empty());
    EXPECT_EQ(Text("Label2"), "FM 105.0");
    EXPECT_EQ(Text("Label4"), "115700000");
    ASSERT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(SentWords()[0].Divider(), 115'700'000 / 50'000);
    EXPECT_EQ(SentWords()[0].SoundBit(), '1');
    EXPECT_EQ(memory.LoadSlot(10), "115700000");
}

TEST_F(PanelStartUp, LastFrequencyThatIsNoNumberIsReportedAndNothingIsSent) {
    memory.SaveSlot(10, "abc");
    Open();

    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0], "'abc' is not a valid integer value.");
    EXPECT_TRUE(port.Written().empty());
    // Label2 and Label1 keep their initial captions because no number came out of the text, while
    // Label4 shows the stored text unconverted.
    EXPECT_EQ(Text("Label2"), "Label2");
    EXPECT_EQ(Text("Label1"), "Label1");
    EXPECT_EQ(Text("Label4"), "abc");
    EXPECT_EQ(Text("Label3"), "1");
    EXPECT_TRUE(form->isVisible());
}

TEST_F(PanelStartUp, UnreadableStoreIsReportedAndTheWindowStillOpens) {
    // A directory standing where the slot's entry belongs makes the read itself fail, unlike text
    // that reads but does not parse.
    std::filesystem::create_directories(memory.KeyDirectory() / "10");
    Open();

    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0], "Invalid data type for '10'");
    EXPECT_EQ(Text("Label3"), "1");
    EXPECT_TRUE(form->isVisible());
}

TEST_F(PanelStartUp, WithoutAnAdapterCountsNoneAndStillShowsTheFrequency) {
    port.devices = 0;
    Open();

    EXPECT_EQ(Text("Label3"), "0");
    EXPECT_EQ(Text("Label2"), "FM 105.0");
    EXPECT_TRUE(port.Written().empty());
    EXPECT_TRUE(errors.shown.empty());
}

}  // namespace
}  // namespace mirelkan::testing
