/*
 * Runs commands through RunWithoutPanel on a recording port and a temporary station store, then
 * checks the words sent, the slots left behind and the text printed. SetUp fills the store anew
 * for each test, so the parameterised cases share one starting point. Other tests run several
 * commands in a row, where one command's stored result is the next one's start. An expected
 * divider is the stored frequency divided by 50,000.
 */
#include "command/command_without_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "memory/station_memory.h"
#include "radio/radio.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/recording_pin_port.h"
#include "tests/support/temporary_station_memory.h"
#include "tuner/conversion_error.h"

namespace mirelkan {
namespace {

using testing::RecordingPinPort;
using Sent = testing::SentWord;
using Word = RadioCommand::Word;

// Slot 10 holds 98 200 000 (divider 1964) and key 3 holds 100 000 000 (2000) before each.
struct Case {
    // Also the end of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    RadioCommand command;
    std::vector<Sent> sent;
    std::string slot10After;
    std::string printed = "";
};

// GoogleTest finds this through the namespace of Case, so it has to stay beside the type; failures
// then show the name instead of raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class WithoutPanel : public ::testing::Test {
protected:
    void SetUp() override {
        memory.SaveSlot(LastFrequencySlot, "98200000");
        memory.SaveSlot(SlotOfPresetKey(3), "100000000");
        // The number that "status" is expected to print after "adapters:".
        port.devices = 2;
    }
    std::vector<Sent> SentWords() const { return testing::SentWords(port.Written()); }

    testing::TemporaryStationMemory store;
    // Refers into store, which must therefore be declared before it.
    const StationMemory& memory = store.Memory();
    RecordingPinPort port;
};

class EachCommand : public WithoutPanel, public ::testing::WithParamInterface<Case> {};

TEST_P(EachCommand, StartsFromTheLastFrequencyAndSendsOnlyWhatTheCommandSends) {
    const std::string printed = RunWithoutPanel(GetParam().command, port, memory);

    EXPECT_EQ(SentWords(), GetParam().sent);
    // The port is opened and closed once for each word: twice for Mute, not at all for Store and
    // Status.
    EXPECT_EQ(port.OpenCloseCycles(), static_cast<int>(GetParam().sent.size()));
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), GetParam().slot10After);
    EXPECT_EQ(printed, GetParam().printed);
}

// StepUp, worked through: 98,200,000 + 1,000,000 = 99,200,000, and divided by 50,000 that is 1984.
// The second member of a word is the sound bit, '0' when muted.
INSTANTIATE_TEST_SUITE_P(
    Commands, EachCommand,
    ::testing::Values(Case{"Tune", {Word::Tune, 115'700'000}, {{2314, '1'}}, "115700000"},
                      Case{"StepUp", {Word::Step, 1'000'000}, {{1984, '1'}}, "99200000"},
                      Case{"StepDown", {Word::Step, -100'000}, {{1962, '1'}}, "98100000"},
                      Case{"Preset", {Word::Preset, 3}, {{2000, '1'}}, "100000000"},
                      Case{"Store", {Word::Store, 5}, {}, "98200000"},
                      // As MUTE going down: the muted word twice.
                      Case{"Mute", {Word::Mute}, {{1964, '0'}, {1964, '0'}}, "98200000"},
                      // The tuner may have been left muted: the sound comes on with one word.
                      Case{"Unmute", {Word::Unmute}, {{1964, '1'}}, "98200000"},
                      Case{"Status",
                           {Word::Status},
                           {},
                           "98200000",
                           "display: FM 87.5\nfrequency: 98200000\nadapters: 2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WithoutPanel, StoreKeepsTheLastFrequencyUnderTheKey) {
    RunWithoutPanel({Word::Store, 8}, port, memory);
    // Key 8 is kept in slot 0.
    EXPECT_EQ(memory.LoadSlot(0), "98200000");
}

TEST_F(WithoutPanel, NameKeepsTheKeysNameSendsNothingAndStatusShowsIt) {
    RunWithoutPanel({.word = Word::Name, .value = 3, .text = "Radio Paradise"}, port, memory);
    EXPECT_TRUE(SentWords().empty());
    EXPECT_EQ(memory.LoadName(SlotOfPresetKey(3)), "Radio Paradise");
    // The recall makes key 3's 100,000,000 the last frequency, which status shows less 10.7 MHz,
    // as 89.3, with the key's name.
    RunWithoutPanel({Word::Preset, 3}, port, memory);
    EXPECT_EQ(RunWithoutPanel({Word::Status}, port, memory),
              "display: FM 89.3\nname: Radio Paradise\nfrequency: 100000000\nadapters: 2\n");
    // An empty text takes the name away again.
    RunWithoutPanel({.word = Word::Name, .value = 3, .text = ""}, port, memory);
    EXPECT_EQ(memory.LoadName(SlotOfPresetKey(3)), "");
}

TEST_F(WithoutPanel, FirstRunStartsFromTheInitialFrequency) {
    // SetUp has filled the slot; emptying it stands for a store never written.
    memory.SaveSlot(LastFrequencySlot, "");
    EXPECT_EQ(RunWithoutPanel({Word::Status}, port, memory),
              "display: FM 105.0\nfrequency: 115700000\nadapters: 2\n");
    RunWithoutPanel({Word::Step, 100'000}, port, memory);
    EXPECT_EQ(SentWords(), (std::vector<Sent>{{2316, '1'}}));
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), "115800000");
}

TEST_F(WithoutPanel, FailedRecallThrowsTheDialogsMessageAndSendsNothing) {
    try {
        // SetUp leaves key 4 empty, so there is no number to convert.
        RunWithoutPanel({Word::Preset, 4}, port, memory);
        FAIL() << "recalled an empty slot";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'' is not a valid integer value");
    }
    // The failure has to come before anything is sent or saved: the last frequency is still the
    // one from SetUp.
    EXPECT_TRUE(SentWords().empty());
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), "98200000");
}

}  // namespace
}  // namespace mirelkan
