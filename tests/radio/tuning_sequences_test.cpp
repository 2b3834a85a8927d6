/*
 * Checks the order in which TuningSequences works (readouts first, then the word on the pins, then
 * the save of the last frequency) and what stays done when one of these steps fails. The fixture
 * joins the tuner to a temporary store, a recording pin port and a recorder that takes the place
 * of the readouts. A test calls the tuner, then compares what the recorder saw, what the decoder
 * makes of the pins and what the store holds. Several tests retune first and then clear the port,
 * so that the pins show only the step under test.
 */
#include "radio/tuning_sequences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory/station_memory.h"
#include "memory/store_error.h"
#include "radio/readouts.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/recording_pin_port.h"
#include "tests/support/temporary_station_memory.h"
#include "tuner/control_word.h"
#include "tuner/conversion_error.h"

namespace mirelkan {
namespace {

using testing::DecodeLm7001;
using testing::RecordingPinPort;

// Keeps what each readout shows, every raw text in order, and how many port calls had been
// made when each text appeared.
class ReadoutsRecorder final : public Readouts {
public:
    explicit ReadoutsRecorder(const RecordingPinPort& port) : port_(port) {}

    // These starting texts are none that a test expects, so a readout that was never written can
    // be told from one that was shown an empty text.
    std::string display = "Label2", word = "Label1", raw = "Label4";
    std::vector<std::string> rawHistory;
    std::vector<std::size_t> portCallsWhenShown;

    void ShowFrequencyDisplay(const std::string& text) override { Show(display, text); }
    void ShowControlWord(const std::string& text) override { Show(word, text); }
    void ShowRawText(const std::string& text) override {
        Show(raw, text);
        rawHistory.push_back(text);
    }

private:
    // The number of port events at this moment tells whether a text appeared before or after the
    // word began to go out.
    void Show(std::string& readout, const std::string& text) {
        readout = text;
        portCallsWhenShown.push_back(port_.Events().size());
    }
    const RecordingPinPort& port_;
};

class TuningSequencesTest : public ::testing::Test {
protected:
    // Members are built in this order: memory refers to store, readouts to port, and the tuner is
    // handed all of them, so each has to be declared before what uses it.
    testing::TemporaryStationMemory store;
    const StationMemory& memory = store.Memory();
    RecordingPinPort port;
    ReadoutsRecorder readouts{port};
    TuningSequences tuner{port, memory, readouts};

    std::vector<testing::LatchedWord> WordsSent() const { return DecodeLm7001(port.Written()); }
};

TEST_F(TuningSequencesTest, RetuneShowsFirstThenSendsThenRemembers) {
    tuner.Retune();

    EXPECT_EQ(readouts.display, "FM 105.0");
    // 115'700'000 / 50'000 = 2314, in fourteen bits 00100100001010; sent lowest bit first it is
    // 01010000100100, the start of this word.
    EXPECT_EQ(readouts.word, "010100001001000010000011");
    EXPECT_EQ(readouts.raw, "115700000");
    EXPECT_EQ(readouts.portCallsWhenShown, (std::vector<std::size_t>{0, 0, 0}));
    const auto sent = WordsSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].bits, "010100001001000010000011");
    EXPECT_EQ(port.OpenCloseCycles(), 1);
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), "115700000");
}

TEST_F(TuningSequencesTest, EveryRetuneRewritesTheLastFrequencyEvenWithoutAChange) {
    tuner.Retune();
    // A different text is planted so that a retune which skipped the save for an unchanged
    // frequency would leave the 1 behind.
    memory.SaveSlot(LastFrequencySlot, "1");
    tuner.SetSoundBit(SoundOff);
    tuner.Retune();
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), "115700000");
    EXPECT_EQ(WordsSent().back().SoundBit(), '0');
}

TEST_F(TuningSequencesTest, SaveFailureAtTheEndOfARetuneComesAfterTheWordWasSent) {
    store.RefuseSaving(LastFrequencySlot);
    tuner.StepBy(1'000'000);

    // The inner handler checks the message and throws again, so that EXPECT_THROW still sees the
    // type.
    EXPECT_THROW(
        {
            try {
                tuner.Retune();
            } catch (const StoreError& error) {
                EXPECT_STREQ(error.what(), "Failed to set data for '10'");
                throw;
            }
        },
        StoreError);
    EXPECT_EQ(readouts.display, "FM 106.0");
    EXPECT_EQ(readouts.raw, "116700000");
    ASSERT_EQ(WordsSent().size(), 1u);
    // 116'700'000 / 50'000 = 2334: the stepped frequency was sent although it could not be
    // remembered.
    EXPECT_EQ(WordsSent()[0].Divider(), 2334);
}

TEST_F(TuningSequencesTest, RecallOfANeverWrittenSlotShowsTheEmptyTextAndChangesNothingElse) {
    // Moves off the initial frequency, so that a failed recall which fell back to it would be
    // noticed.
    tuner.StepBy(-100'000);
    tuner.Retune();
    port.Clear();

    try {
        tuner.RecallSlot(4);
        // FAIL returns from the test and does not throw, so the handler below sees only what
        // RecallSlot raised.
        FAIL() << "recall of an empty slot succeeded";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'' is not a valid integer value");
    }
    EXPECT_EQ(readouts.raw, "");
    EXPECT_EQ(readouts.display, "FM 104.9");
    EXPECT_EQ(readouts.word, BuildControlWord(115'600'000, SoundOn));
    EXPECT_EQ(tuner.CurrentFrequency(), 115'600'000);
    EXPECT_TRUE(port.Events().empty());
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), "115600000");
    EXPECT_EQ(memory.LoadSlot(4), "");
}

TEST_F(TuningSequencesTest, RecallShowsTheTextAsReadThenTunesToIt) {
    // The leading space shows that the text is passed to the readout unaltered and still converts.
    // The retune then shows the number written afresh, and slot 10 gets that form.
    memory.SaveSlot(3, " 98200000");
    tuner.RecallSlot(3);

    EXPECT_EQ(readouts.rawHistory, (std::vector<std::string>{" 98200000", "98200000"}));
    EXPECT_EQ(readouts.display, "FM 87.5");
    EXPECT_EQ(tuner.CurrentFrequency(), 98'200'000);
    const auto sent = WordsSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Divider(), 1964);
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), "98200000");
}

TEST_F(TuningSequencesTest, RecallStopsBeforeTheReadoutWhenTheSlotCannotBeRead) {
    // A slot that cannot be read fails before there is a text to show, unlike an empty one, whose
    // text reaches the raw readout before its conversion fails.
    store.SpoilSlot(5);
    tuner.Retune();
    port.Clear();
    EXPECT_THROW(tuner.RecallSlot(5), StoreError);
    EXPECT_EQ(readouts.raw, "115700000");
    EXPECT_TRUE(port.Events().empty());
}

// After a failed recall the raw readout keeps the text that failed, but storing keeps the
// station that is actually tuned, not that text.
TEST_F(TuningSequencesTest, StoreAfterAFailedRecallKeepsTheTunedFrequency) {
    // Slot 2 starts with another station, so the store has to overwrite it to pass.
    memory.SaveSlot(2, "98200000");
    tuner.Retune();
    port.Clear();
    EXPECT_THROW(tuner.RecallSlot(6), ConversionError);

    tuner.StoreSlot(2);

    EXPECT_EQ(readouts.raw, "");
    EXPECT_EQ(memory.LoadSlot(2), "115700000");
    EXPECT_TRUE(port.Events().empty());
}

TEST_F(TuningSequencesTest, StoreFailureIsRaised) {
    store.RefuseSaving(2);
    try {
        tuner.StoreSlot(2);
        FAIL() << "store into a blocked slot succeeded";
    } catch (const StoreError& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for '2'");
    }
}

TEST_F(TuningSequencesTest, FirstStartTunesTheInitialFrequencyWithoutError) {
    // With slot 10 empty, RecallLastFrequency keeps the initial frequency, where RecallSlot raises
    // a ConversionError for an empty slot.
    tuner.RecallLastFrequency();
    EXPECT_EQ(readouts.display, "FM 105.0");
    EXPECT_EQ(readouts.raw, "115700000");
    EXPECT_EQ(WordsSent().size(), 1u);
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), "115700000");
}

TEST_F(TuningSequencesTest, StartRecallsTheLastFrequencyAndReportsOneThatIsNotANumber) {
    memory.SaveSlot(LastFrequencySlot, "98200000");
    tuner.RecallLastFrequency();
    EXPECT_EQ(readouts.display, "FM 87.5");
    EXPECT_EQ(WordsSent().size(), 1u);

    port.Clear();
    // Only the empty text counts as a first start; any other text that is no number is shown and
    // raised, and nothing goes to the pins.
    memory.SaveSlot(LastFrequencySlot, "abc");
    EXPECT_THROW(tuner.RecallLastFrequency(), ConversionError);
    EXPECT_EQ(readouts.raw, "abc");
    EXPECT_TRUE(port.Events().empty());
}

}  // namespace
}  // namespace mirelkan
