// The radio and its board: a board that goes, comes back, or fails in the middle of a word.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "command/command_without_panel.h"
#include "link/bitbang_link.h"
#include "memory/station_memory.h"
#include "radio/radio.h"
#include "radio/radio_status.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/recording_pin_port.h"
#include "tests/support/temporary_station_memory.h"

namespace mirelkan {
namespace {

using testing::RecordingPinPort;
using Sent = testing::SentWord;
using Call = RecordingPinPort::Call;

class RadioAndBoard : public ::testing::Test {
protected:
    void SetUp() override {
        memory.SaveSlot(LastFrequencySlot, "98200000");
        radio.Start();
        port.Clear();
    }
    std::vector<Sent> SentWords() const { return testing::SentWords(port.Written()); }
    // The board pulled, and the radio told so.
    void Pull() {
        port.devices = 0;
        radio.FollowBoard(false);
    }

    testing::TemporaryStationMemory store;
    const StationMemory& memory = store.Memory();
    RecordingPinPort port;
    Radio radio{port, memory};
};

TEST_F(RadioAndBoard, GoneTheCountIsZeroAndKeysStillTuneAndRememberWithoutAnError) {
    EXPECT_FALSE(radio.BoardMissing());
    Pull();
    EXPECT_EQ(radio.AdapterCount(), 0u);
    EXPECT_TRUE(radio.BoardMissing());
    EXPECT_EQ(port.Events(), std::vector<RecordingPinPort::Event>{{Call::Count}});

    EXPECT_NO_THROW(radio.Step(100'000));
    EXPECT_NO_THROW(radio.SetMuted(true));
    EXPECT_EQ(radio.FrequencyDisplay(), "FM 87.6");
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), "98300000");
    EXPECT_TRUE(SentWords().empty());
    EXPECT_EQ(radio.LastDelivery(), Delivery::NoAdapter);
}

// Back, the board gets the current word as it stands, muted or not, once; nothing is
// remembered anew, as nothing changed.
TEST_F(RadioAndBoard, BackTheBoardGetsTheCurrentWordOnce) {
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        radio.Tune(98'200'000);
        radio.SetMuted(muted);
        Pull();
        radio.Step(100'000);
        memory.SaveSlot(LastFrequencySlot, "untouched");
        port.devices = 1;
        port.Clear();
        radio.FollowBoard(true);
        EXPECT_EQ(radio.AdapterCount(), 1u);
        EXPECT_FALSE(radio.BoardMissing());
        EXPECT_EQ(SentWords(), (std::vector<Sent>{{1966, muted ? '0' : '1'}}));
        EXPECT_EQ(radio.LastDelivery(), Delivery::Delivered);
        EXPECT_EQ(radio.Muted(), muted);
        EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), "untouched");
    }
}

// Counted again without an arrival (the board left, or another device came and went): nothing
// is sent.
TEST_F(RadioAndBoard, ACountWithoutAnArrivalSendsNothing) {
    radio.FollowBoard(false);
    EXPECT_EQ(port.Events(), std::vector<RecordingPinPort::Event>{{Call::Count}});
    EXPECT_FALSE(radio.BoardMissing());
}

TEST_F(RadioAndBoard, AWordCutOffIsSentWholeWhenTheBoardIsBack) {
    port.failure = RecordingPinPort::Failure{Call::Write, 48};
    radio.Step(100'000);
    EXPECT_EQ(radio.LastDelivery(), Delivery::CutOff);
    EXPECT_EQ(port.Written().size(), 47u);
    Pull();
    port.devices = 1;
    port.Clear();
    radio.FollowBoard(true);
    EXPECT_EQ(SentWords(), (std::vector<Sent>{{1966, '1'}}));
    EXPECT_EQ(port.Written().size(), 97u);
}

// A board that the count sees but that cannot be opened, such as one without access rights,
// is as good as missing.
TEST_F(RadioAndBoard, ABoardThatCannotBeOpenedIsMissing) {
    port.failure = RecordingPinPort::Failure{Call::Open};
    radio.Step(100'000);
    EXPECT_EQ(radio.AdapterCount(), 1u);
    EXPECT_TRUE(radio.BoardMissing());
    radio.Step(100'000);
    EXPECT_FALSE(radio.BoardMissing());
}

// A board the user may not open is there, and said to be: never taken for no board.
TEST_F(RadioAndBoard, ABoardClosedToTheUserIsToldApartFromNoBoardWithItsReason) {
    using Word = RadioCommand::Word;
    port.denied = true;
    port.reason = "libusb_open() failed: Access denied (insufficient permissions)";
    radio.Step(100'000);
    EXPECT_TRUE(radio.BoardDenied());
    EXPECT_TRUE(radio.BoardMissing());
    EXPECT_EQ(radio.FailureReason(), port.reason);
    EXPECT_TRUE(SentWords().empty());
    const std::string closed =
        "adapters: 1\nboard: present, no access (is the udev rule installed?)\n"
        "reason: libusb_open() failed: Access denied (insufficient permissions)\n";
    EXPECT_EQ(StatusText(StatusOf(radio)),
              "display: FM 87.6\nfrequency: 98300000\nsound: on\n" + closed);
    EXPECT_EQ(RunWithoutPanel({Word::Status}, port, memory),
              "display: FM 87.6\nfrequency: 98300000\n" + closed);
    try {
        RunWithoutPanel({Word::Step, 100'000}, port, memory);
        ADD_FAILURE() << "no failure for a board closed to the user";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "The tuner board is attached but may not be opened (is the udev rule "
                     "installed?): FM 87.7 was not sent (libusb_open() failed: Access denied "
                     "(insufficient permissions))");
    }

    port.denied = false;
    radio.Step(100'000);
    EXPECT_FALSE(radio.BoardDenied());
    EXPECT_FALSE(radio.BoardMissing());
    EXPECT_EQ(radio.FailureReason(), "");
    EXPECT_EQ(StatusText(StatusOf(radio)),
              "display: FM 87.7\nfrequency: 98400000\nsound: on\nadapters: 1\n");
}

// A word cut off keeps the adapter library's reason until a word gets through.
TEST_F(RadioAndBoard, AWordCutOffKeepsItsReason) {
    port.reason = "usb bulk write failed";
    port.failure = RecordingPinPort::Failure{Call::Write, 10};
    radio.Step(100'000);
    EXPECT_EQ(radio.LastDelivery(), Delivery::CutOff);
    EXPECT_FALSE(radio.BoardMissing());
    EXPECT_EQ(StatusText(StatusOf(radio)),
              "display: FM 87.6\nfrequency: 98300000\nsound: on\nadapters: 1\n"
              "reason: usb bulk write failed\n");
    radio.FollowBoard(false);
    EXPECT_EQ(radio.FailureReason(), "usb bulk write failed");
    radio.Step(100'000);
    EXPECT_EQ(radio.FailureReason(), "");
}

// Without a panel, one attempt: a word that did not reach the board fails the command after it
// has been remembered.
TEST_F(RadioAndBoard, WithoutAPanelAnUndeliveredWordFailsTheCommand) {
    using Word = RadioCommand::Word;
    port.devices = 0;
    const struct {
        RadioCommand command;
        const char* message;
        const char* slot10After;
    } cases[] = {
        {{Word::Tune, 98'300'000}, "No tuner board is attached: FM 87.6 was not sent", "98300000"},
        {{Word::Step, 100'000}, "No tuner board is attached: FM 87.7 was not sent", "98400000"},
        {{Word::Mute}, "No tuner board is attached: FM 87.7 was not sent", "98400000"},
        {{Word::Unmute}, "No tuner board is attached: FM 87.7 was not sent", "98400000"},
    };
    for (const auto& c : cases) {
        try {
            RunWithoutPanel(c.command, port, memory);
            ADD_FAILURE() << "no failure without a board";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), c.slot10After);
    }
    EXPECT_NO_THROW(RunWithoutPanel({Word::Store, 2}, port, memory));
    EXPECT_EQ(RunWithoutPanel({Word::Status}, port, memory),
              "display: FM 87.7\nfrequency: 98400000\nadapters: 0\nboard: missing\n");

    port.devices = 1;
    port.failure = RecordingPinPort::Failure{Call::Write, 10};
    try {
        RunWithoutPanel({Word::Tune, 98'500'000}, port, memory);
        ADD_FAILURE() << "no failure for a word cut off";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "The tuner board went away while FM 87.8 was sent");
    }
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), "98500000");
}

}  // namespace
}  // namespace mirelkan
