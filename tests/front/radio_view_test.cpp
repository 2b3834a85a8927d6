// What a front panel shows and does for the radio's state: the display window, and the board
// followed once the bus has settled.
#include <gtest/gtest.h>

#include <string>

#include "front/board_notice.h"
#include "front/board_settling.h"
#include "front/display_window.h"
#include "front/faceplate_state.h"
#include "front/information_text.h"
#include "memory/station_memory.h"
#include "radio/radio.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/recording_pin_port.h"
#include "tests/support/temporary_station_memory.h"

namespace mirelkan::front {
namespace {

// The radio is declared last because it is built from the port and the memory, and so it is also
// destroyed before them.
class RadioView : public ::testing::Test {
protected:
    void SetUp() override {
        // The slots are filled before Start so that the radio begins on this frequency. Slots 3
        // and 5 hold the same text to show which preset is named when two match. Clearing the port
        // afterwards drops what Start sent, so WordsSent counts from zero.
        memory.SaveSlot(LastFrequencySlot, "98200000");
        memory.SaveSlot(3, "98200000");
        memory.SaveSlot(5, "98200000");
        radio.Start();
        port.Clear();
    }
    std::size_t WordsSent() const { return testing::DecodeLm7001(port.Written()).size(); }

    testing::TemporaryStationMemory store;
    const StationMemory& memory = store.Memory();
    testing::RecordingPinPort port;
    Radio radio{port, memory};
};

TEST_F(RadioView, TheDisplayWindowSaysWhatTheRadioIs) {
    // Slot 5 matches as well, but the lower preset is the one shown and lit.
    EXPECT_EQ(DisplayWindowOf(radio), (DisplayWindow{"", "", "P3", "", 3}));
    radio.SetMuted(true);
    radio.SetMemoryArmed(true);
    EXPECT_EQ(DisplayWindowOf(radio), (DisplayWindow{"MUTE", "MEMORY", "P3", "", 3}));
    // The step leads to 98300000, which no slot holds, so both the preset's text and the lit key
    // go. Muting and the armed MEMORY outlast a step.
    radio.Step(100'000);
    EXPECT_EQ(DisplayWindowOf(radio), (DisplayWindow{"MUTE", "MEMORY", "", "", std::nullopt}));
}

TEST_F(RadioView, NoTunerTakesThePresetsPlaceAndTheRingStillGlows) {
    port.devices = 0;
    radio.FollowBoard(false);
    // The radio is still on preset 3's frequency, so the key stays lit while only the text gives
    // way to the notice.
    EXPECT_EQ(DisplayWindowOf(radio), (DisplayWindow{"", "", "", "NO TUNER", 3}));
}

TEST_F(RadioView, TheFaceplateShowsTheReadoutsTheKeysAndTheDisplayWindowAsOne) {
    FaceplateState shown = FaceplateStateOf(radio);
    // The readout is 10.7 MHz below the stored number: 98.2 less 10.7 is 87.5.
    EXPECT_EQ(shown.frequency, "FM 87.5");
    // The first fourteen bits, lowest first, make 1964, and 1964 times 50,000 is the stored
    // 98200000.
    EXPECT_EQ(shown.word, "001101011110000010000011");
    EXPECT_EQ(shown.raw, "98200000");
    EXPECT_EQ(shown.adapterCount, std::to_string(radio.AdapterCount()));
    EXPECT_FALSE(shown.muted);
    EXPECT_FALSE(shown.memoryArmed);
    EXPECT_EQ(shown.display, DisplayWindowOf(radio));
    radio.SetMuted(true);
    radio.SetMemoryArmed(true);
    shown = FaceplateStateOf(radio);
    EXPECT_TRUE(shown.muted);
    EXPECT_TRUE(shown.memoryArmed);
    EXPECT_EQ(shown.frequency, "FM 87.5");
    EXPECT_EQ(shown.display.mute, "MUTE");
}

// Closed to the user, the board is missing to the display window, and the panel says why once.
TEST_F(RadioView, ABoardClosedToTheUserIsNoticedOnceAndToldInTheInformationBox) {
    // The notice remembers between calls what it has already told, so one object has to be asked
    // after each change of the radio.
    BoardNotice notice;
    EXPECT_EQ(notice.After(radio), "");
    EXPECT_EQ(BoardFailureText(radio), "");
    port.denied = true;
    port.reason = "libusb_open() failed: Access denied (insufficient permissions)";
    radio.Step(100'000);
    // The radio steps on although the board refuses it: 98300000 matches no preset, so no key is
    // lit, unlike when the board is merely gone.
    EXPECT_EQ(DisplayWindowOf(radio), (DisplayWindow{"", "", "", "NO TUNER", std::nullopt}));
    EXPECT_EQ(notice.After(radio), "NO\nACCESS");
    radio.Step(100'000);
    EXPECT_EQ(notice.After(radio), "");
    EXPECT_EQ(BoardFailureText(radio),
              "Board: present, no access (is the udev rule installed?)\n"
              "Last failure: libusb_open() failed: Access denied (insufficient permissions)");
    // The failure's two lines must stand between the adapter and the station memory, so the text
    // is searched for as one piece, with both neighbours in it.
    EXPECT_NE(InformationText(1, "the first FTDI adapter", "/home/driver/.config/mirelkan", "",
                              BoardFailureText(radio))
                  .find("Adapter driven: the first FTDI adapter\nBoard: present, no access (is "
                        "the udev rule installed?)\nLast failure: libusb_open() failed: Access "
                        "denied (insufficient permissions)\nStation memory: "),
              std::string::npos);
    port.denied = false;
    radio.Step(100'000);
    // Asking while the board answers again is what makes the notice ready to speak at the next
    // refusal.
    EXPECT_EQ(notice.After(radio), "");
    EXPECT_EQ(BoardFailureText(radio), "");
    port.denied = true;
    radio.Step(100'000);
    EXPECT_EQ(notice.After(radio), "NO\nACCESS");
}

TEST(StoredNotice, NamesTheKey) { EXPECT_EQ(StoredNotice(8), "P8\nSTORED"); }

TEST_F(RadioView, ABoardThatCameAndWentSeveralTimesGetsOneWordOnceSettled) {
    BoardSettling settling;
    settling.Changed(false);
    settling.Changed(true);
    settling.Changed(false);
    // Changes are only gathered: nothing reaches the port until Settled, and then the three of
    // them end in a single word.
    EXPECT_EQ(WordsSent(), 0u);
    EXPECT_EQ(settling.Settled(radio), std::nullopt);
    EXPECT_EQ(WordsSent(), 1u);
    // Settled again with nothing new: counted, no word.
    EXPECT_EQ(settling.Settled(radio), std::nullopt);
    EXPECT_EQ(WordsSent(), 1u);
}

TEST_F(RadioView, ABoardThatOnlyLeftIsCountedAndSentNothing) {
    BoardSettling settling;
    port.devices = 0;
    settling.Changed(false);
    // Settled is what makes the radio count the adapters again, so the count is read after it.
    // With none left there is nothing to send a word to.
    EXPECT_EQ(settling.Settled(radio), std::nullopt);
    EXPECT_EQ(radio.AdapterCount(), 0u);
    EXPECT_EQ(WordsSent(), 0u);
}

}  // namespace
}  // namespace mirelkan::front
