/*
 * Drives a Radio on a recording pin port and a temporary store, and checks three things after each
 * command: the state the radio shows, the words that reached the tuner, and the slots and names
 * left in memory. The fixture starts the radio and then clears the records, so a test sees only
 * its own traffic; Sent() decodes the port's writes into latched words, and the Watcher copies the
 * state at each notice. Parameterised suites cover bursts with delivery held and the walk to the
 * next or previous preset.
 */
#include "radio/radio.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "memory/station_memory.h"
#include "memory/store_error.h"
#include "radio/radio_status.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/recording_pin_port.h"
#include "tests/support/temporary_station_memory.h"

namespace mirelkan {
namespace {

using testing::DecodeLm7001;
using testing::LatchedWord;
using testing::RecordingPinPort;

// Notes, at every change, what the radio showed and how far the port had got.
class Watcher final : public RadioObserver {
public:
    // Only references are kept, so the radio and the port must outlive the watcher.
    explicit Watcher(const Radio& radio, const RecordingPinPort& port)
        : radio_(radio), port_(port) {}
    struct Seen {
        std::optional<std::string> display;
        bool muted, memoryArmed;
        // Equal to the port's final count when the notice came after the command's last port call,
        // which is how the tests prove the order.
        std::size_t portCalls;
        std::optional<int> litPresetKey;
    };
    std::vector<Seen> seen;
    // Reads the radio back from inside the notice, so the radio must have settled its state before
    // it tells anyone. The values are copied, and later commands do not alter them.
    void RadioChanged() override {
        seen.push_back({radio_.FrequencyDisplay(), radio_.Muted(), radio_.MemoryArmed(),
                        port_.Events().size(), radio_.LitPresetKey()});
    }

private:
    const Radio& radio_;
    const RecordingPinPort& port_;
};

class RadioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is empty at this point, so the radio starts on its initial frequency,
        // 115,700,000, shown as FM 105.0. The words and notices of the start are then dropped, and
        // each test counts from zero.
        radio.AddObserver(watcher);
        radio.Start();
        port.Clear();
        watcher.seen.clear();
    }
    // The watcher is declared last and so destroyed first; taking it off the radio here leaves no
    // dangling observer behind.
    void TearDown() override { radio.RemoveObserver(watcher); }

    // Covers everything written since the last port.Clear(), so clear the port before counting the
    // words of one command.
    std::vector<LatchedWord> Sent() const { return DecodeLm7001(port.Written()); }
    // The order of these members matters: memory refers into store, radio is built on port and
    // memory, and watcher on radio and port.
    testing::TemporaryStationMemory store;
    const StationMemory& memory = store.Memory();
    RecordingPinPort port;
    Radio radio{port, memory};
    Watcher watcher{radio, port};
};

TEST_F(RadioTest, StartCountsTurnsTheSoundOnAndTunesTheLastFrequency) {
    memory.SaveSlot(LastFrequencySlot, "98200000");
    // Set before Start(), which does the counting. This is the second start, as the fixture has
    // already made one.
    port.devices = 2;
    radio.Start();

    EXPECT_EQ(radio.AdapterCount(), 2u);
    EXPECT_FALSE(radio.Muted());
    EXPECT_EQ(radio.FrequencyDisplay(), "FM 87.5");
    EXPECT_EQ(radio.RawReadout(), "98200000");
    ASSERT_EQ(Sent().size(), 1u);
    // The divider is the frequency in steps of 50 kHz: 98,200,000 / 50,000 = 1964. The display
    // takes off the 10.7 MHz intermediate frequency instead, giving 87.5.
    EXPECT_EQ(Sent()[0].Divider(), 1964);
    EXPECT_EQ(Sent()[0].SoundBit(), '1');
}

// One notice per command, once it has ended, with everything it changed: also the lit preset,
// and also when a late step failed.
TEST_F(RadioTest, ObserversAreToldOncePerCommandWithTheStateItEndedIn) {
    memory.SaveSlot(SlotOfPresetKey(2), "116700000");
    // 115,700,000 + 1,000,000 is the 116,700,000 just put under key 2, so a plain step lights that
    // key without a recall.
    radio.Step(1'000'000);
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].display, "FM 106.0");
    EXPECT_EQ(watcher.seen[0].litPresetKey, 2);
    EXPECT_EQ(watcher.seen[0].portCalls, port.Events().size());
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), "116700000");

    radio.SetMuted(true);
    ASSERT_EQ(watcher.seen.size(), 2u);
    EXPECT_TRUE(watcher.seen[1].muted);
    EXPECT_EQ(watcher.seen[1].portCalls, port.Events().size());

    // The save comes after the retune, so its failure reaches the caller while the new frequency
    // stands: 116,800,000 shows as FM 106.1, which key 2 does not hold.
    store.RefuseSaving(LastFrequencySlot);
    EXPECT_THROW(radio.Step(100'000), StoreError);
    ASSERT_EQ(watcher.seen.size(), 3u);
    EXPECT_EQ(watcher.seen[2].display, "FM 106.1");
    EXPECT_EQ(watcher.seen[2].litPresetKey, std::nullopt);
}

TEST_F(RadioTest, MuteSendsTheMutedWordTwiceUnmuteOnceAndRepeatsDoNothing) {
    radio.SetMuted(true);
    EXPECT_TRUE(radio.Muted());
    ASSERT_EQ(Sent().size(), 2u);
    for (const LatchedWord& word : Sent()) EXPECT_EQ(word.SoundBit(), '0');
    EXPECT_TRUE(watcher.seen.back().muted);

    port.Clear();
    radio.SetMuted(true);
    // The events are checked rather than the decoded words, so even a partial write would be
    // noticed.
    EXPECT_TRUE(port.Events().empty());

    radio.SetMuted(false);
    EXPECT_FALSE(radio.Muted());
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].SoundBit(), '1');

    port.Clear();
    radio.SetMuted(false);
    EXPECT_TRUE(port.Events().empty());
    // Muting changes the sound bit only; the frequency is the one the fixture started on.
    EXPECT_EQ(radio.FrequencyDisplay(), "FM 105.0");
}

TEST_F(RadioTest, ArmedPresetKeyStoresSendsNothingAndDisarms) {
    radio.SetMemoryArmed(true);
    EXPECT_TRUE(watcher.seen.back().memoryArmed);
    radio.PressPreset(8);

    // Key 8 lives in slot 0. The number is written out here, so a change to that mapping, which
    // would lose stored stations, fails the test.
    EXPECT_EQ(memory.LoadSlot(0), "115700000");
    EXPECT_FALSE(radio.MemoryArmed());
    EXPECT_FALSE(watcher.seen.back().memoryArmed);
    EXPECT_TRUE(port.Events().empty());
    // Storing puts the current frequency under the key, so the key lights at once. The step below
    // moves to 115,800,000 and puts it out, and the same key, no longer armed, then recalls
    // 115,700,000.
    EXPECT_EQ(radio.LitPresetKey(), 8);

    radio.Step(100'000);
    EXPECT_EQ(radio.LitPresetKey(), std::nullopt);
    radio.PressPreset(8);
    EXPECT_EQ(radio.CurrentFrequency(), 115'700'000);
    EXPECT_EQ(radio.LitPresetKey(), 8);
}

TEST_F(RadioTest, FailedStoreLeavesMemoryArmed) {
    store.RefuseSaving(3);
    radio.SetMemoryArmed(true);
    // The radio disarms only after the save has succeeded, so the user can press again after a
    // failure. The observers are told that it is still armed.
    EXPECT_THROW(radio.PressPreset(3), StoreError);
    EXPECT_TRUE(radio.MemoryArmed());
    EXPECT_TRUE(watcher.seen.back().memoryArmed);
}

TEST_F(RadioTest, LitPresetIsTheLowestKeyHoldingTheFrequencyAndBrokenSlotsNeverLight) {
    memory.SaveSlot(6, "98200000");
    // A leading space still converts and a trailing letter does not. Keys 2 and 6 therefore hold
    // the same frequency, and recalling 6 lights 2, the lower one.
    memory.SaveSlot(2, " 98200000");
    memory.SaveSlot(3, "98200000x");
    store.SpoilSlot(1);
    radio.RecallPreset(6);
    EXPECT_EQ(radio.LitPresetKey(), 2);
    // Confirms that slot 1 really fails to load, so the search above passed over a broken slot and
    // not an empty one.
    EXPECT_THROW(memory.LoadSlot(1), StoreError);
}

// The window stays told when a command fails half-way: the raw readout holds the text read.
TEST_F(RadioTest, FailedRecallStillTellsTheObservers) {
    memory.SaveSlot(4, "abc");
    // The text is read into the raw readout before it is converted. When the conversion fails, the
    // frequency and the tuner stay as they were, and the single notice still goes out.
    EXPECT_ANY_THROW(radio.RecallPreset(4));
    EXPECT_EQ(radio.RawReadout(), "abc");
    EXPECT_EQ(radio.FrequencyDisplay(), "FM 105.0");
    EXPECT_EQ(watcher.seen.size(), 1u);
    EXPECT_TRUE(port.Events().empty());
}

TEST_F(RadioTest, CloseMutesTheTunerAndRemembersTheFrequency) {
    radio.Tune(98'200'000);
    port.Clear();
    radio.Close();
    // Closing sends one muted word, where SetMuted(true) sends two, and keeps the divider of the
    // tuned station.
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].SoundBit(), '0');
    EXPECT_EQ(Sent()[0].Divider(), 1964);
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), "98200000");
}

// Station names: the lit key's name is the station's, whatever lit it.
TEST_F(RadioTest, TheLitKeysNameIsShownSetAndClearedAndSendsNothing) {
    memory.SaveSlot(SlotOfPresetKey(3), "98200000");
    memory.SaveSlot(SlotOfPresetKey(4), "100000000");
    memory.SaveName(SlotOfPresetKey(4), "Radio Paradise");
    port.Clear();

    // Naming a key does not tune to it, so the name shows only once the radio is on that key's
    // frequency.
    radio.NamePreset(3, "Jazz FM");
    EXPECT_EQ(radio.LitPresetName(), "");  // key 3 is not lit
    radio.RecallPreset(3);
    EXPECT_EQ(radio.LitPresetName(), "Jazz FM");
    radio.RecallPreset(4);
    EXPECT_EQ(radio.LitPresetName(), "Radio Paradise");
    // The name follows the frequency, not the recall: 100,100,000 is held by no key, and stepping
    // back to 100,000,000 brings key 4 and its name back.
    radio.Step(100'000);
    EXPECT_EQ(radio.LitPresetName(), "");
    radio.Step(-100'000);
    EXPECT_EQ(radio.LitPresetName(), "Radio Paradise");

    // Taken just before the two renamings, so each must add exactly one notice and no word.
    const std::size_t toldBefore = watcher.seen.size();
    const std::size_t sentBefore = Sent().size();
    radio.NamePreset(4, "");
    EXPECT_EQ(radio.LitPresetName(), "");
    EXPECT_EQ(memory.LoadName(SlotOfPresetKey(4)), "");
    // The line break becomes a space and the trailing spaces go, which keeps the name on one line.
    radio.NamePreset(4, "Radio\nParadise  ");
    EXPECT_EQ(radio.LitPresetName(), "Radio Paradise");
    EXPECT_EQ(watcher.seen.size(), toldBefore + 2);
    EXPECT_EQ(Sent().size(), sentBefore);
}

// A new station stored under a named key keeps the key's name.
TEST_F(RadioTest, StoringUnderANamedKeyKeepsItsName) {
    memory.SaveName(SlotOfPresetKey(8), "Radio Paradise");
    radio.Tune(98'200'000);
    // Key 8 has a name but no station yet, so nothing is lit and the name stays hidden.
    EXPECT_EQ(radio.LitPresetName(), "");
    // Only the slot's frequency is written; the name is kept apart from it and shows as soon as
    // the key lights.
    radio.StorePreset(8);
    EXPECT_EQ(radio.LitPresetKey(), 8);
    EXPECT_EQ(radio.LitPresetName(), "Radio Paradise");
    EXPECT_EQ(memory.LoadName(0), "Radio Paradise");
}

// A name that cannot be read only goes unshown: the station still tunes and lights its key.
TEST_F(RadioTest, UnreadableNameLeavesTheStationNameless) {
    memory.SaveSlot(SlotOfPresetKey(2), "98200000");
    store.SpoilName(SlotOfPresetKey(2));
    radio.RecallPreset(2);
    EXPECT_EQ(radio.LitPresetKey(), 2);
    EXPECT_EQ(radio.LitPresetName(), "");
}

TEST_F(RadioTest, StatusCarriesTheName) {
    memory.SaveSlot(SlotOfPresetKey(1), "98200000");
    memory.SaveName(SlotOfPresetKey(1), "\u0420\u0430\u0434\u0438\u043e 1");
    radio.RecallPreset(1);
    // The display line is the station, 87.5, while the frequency line keeps the tuner's figure
    // with 10.7 MHz added. The name's letters outside ASCII must come through unchanged.
    EXPECT_EQ(StatusText(StatusOf(radio)),
              "display: FM 87.5\nname: \u0420\u0430\u0434\u0438\u043e 1\nfrequency: "
              "98200000\nsound: on\nadapters: 1\n");
}

// A burst of remote commands with delivery held: each command changes the radio and is told at
// once; the wire and slot 10 see only the latest word, once it is delivered.
struct BurstCase {
    const char* name;
    std::function<void(Radio&)> commands;
    // One for each command that changes the radio, counted before anything is delivered.
    int notices;
    std::vector<std::pair<int, char>> words;  // divider, sound bit, as delivered
    std::string slot10;                       // after the delivery
};

// GoogleTest finds this overload by argument type and prints the case's name; without it a failure
// would show the struct's raw bytes.
void PrintTo(const BurstCase& c, std::ostream* out) { *out << c.name; }

class Burst : public RadioTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(Burst, ChangesAtOnceAndDeliversTheLatestWordOnce) {
    memory.SaveSlot(SlotOfPresetKey(2), "100000000");
    const std::string before = memory.LoadSlot(LastFrequencySlot);
    radio.HoldDelivery(true);
    GetParam().commands(radio);
    // Lifting the hold sends nothing by itself. The checks below run between this and
    // DeliverHeld(), where the port must still be silent and slot 10 unchanged.
    radio.HoldDelivery(false);

    EXPECT_EQ(watcher.seen.size(), static_cast<std::size_t>(GetParam().notices));
    EXPECT_TRUE(port.Events().empty());
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), before);
    // Pending means that there is a word to send, not merely that a command ran while delivery was
    // held.
    EXPECT_EQ(radio.DeliveryPending(), !GetParam().words.empty());

    radio.DeliverHeld();
    std::vector<std::pair<int, char>> words;
    for (const LatchedWord& word : Sent()) words.emplace_back(word.Divider(), word.SoundBit());
    EXPECT_EQ(words, GetParam().words);
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), GetParam().slot10);
    EXPECT_FALSE(radio.DeliveryPending());
    port.Clear();
    // A second delivery must find nothing left, or the tuner would be sent the same word again.
    radio.DeliverHeld();
    EXPECT_TRUE(port.Events().empty());
}

INSTANTIATE_TEST_SUITE_P(Delivery, Burst,
                         ::testing::Values(BurstCase{"ThousandTunes",
                                                     [](Radio& radio) {
                                                         // The frequencies run from 98,200,000 to 98,500,000
                                                         // in steps of 50,000, so neighbouring tunes always
                                                         // differ and each gives a notice. Only the final
                                                         // 98,300,000 is delivered, as divider 1966.
                                                         for (int i = 0; i < 1000; ++i)
                                                             radio.Tune(98'200'000 +
                                                                        (i % 7) * 50'000);
                                                         radio.Tune(98'300'000);
                                                     },
                                                     1001,
                                                     {{1966, '1'}},
                                                     "98300000"},
                                           BurstCase{"StepsAndARecall",
                                                     [](Radio& radio) {
                                                         radio.Step(1'000'000);
                                                         radio.Step(-100'000);
                                                         // The steps lead to 116,600,000, and the recall of
                                                         // key 2 replaces that with 100,000,000, divider
                                                         // 2000.
                                                         radio.RecallPreset(2);
                                                     },
                                                     3,
                                                     {{2000, '1'}},
                                                     "100000000"},
                                           BurstCase{"EndingMutedSendsTheMutedWordTwice",
                                                     [](Radio& radio) {
                                                         radio.Tune(98'200'000);
                                                         // The doubled muted word survives the hold, and both
                                                         // copies carry the newest divider.
                                                         radio.SetMuted(true);
                                                     },
                                                     2,
                                                     {{1964, '0'}, {1964, '0'}},
                                                     "98200000"},
                                           BurstCase{"MutedAndBackOnSendsOneWord",
                                                     [](Radio& radio) {
                                                         // The radio ends as it began, at 115,700,000 or
                                                         // divider 2314 with the sound on, yet one word still
                                                         // goes out.
                                                         radio.SetMuted(true);
                                                         radio.SetMuted(false);
                                                     },
                                                     2,
                                                     {{2314, '1'}},
                                                     "115700000"},
                                           BurstCase{"NothingRetunedDeliversNothing",
                                                     [](Radio& radio) {
                                                         // Arming and storing each give a notice, but neither
                                                         // touches the tuner, so nothing becomes pending.
                                                         radio.SetMemoryArmed(true);
                                                         radio.PressPreset(5);
                                                     },
                                                     2,
                                                     {},
                                                     "115700000"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The save that only the delivery makes is where a read-only store shows; the commands held
// before it succeeded, and the word still goes out.
TEST_F(RadioTest, FailedSaveShowsAtTheDelivery) {
    store.RefuseSaving(LastFrequencySlot);
    radio.HoldDelivery(true);
    EXPECT_NO_THROW(radio.Tune(98'200'000));
    EXPECT_NO_THROW(radio.Step(100'000));
    radio.HoldDelivery(false);
    // The word, 98,300,000 / 50,000 = 1966, goes out although the save fails, and the pending mark
    // is cleared, so the failure is not met again at a later delivery.
    EXPECT_THROW(radio.DeliverHeld(), StoreError);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].Divider(), 1966);
    EXPECT_FALSE(radio.DeliveryPending());
}

// A key pressed, or the panel closed, between a burst and its delivery goes out as it always
// does; the held word is then already superseded.
TEST_F(RadioTest, UnheldRetuneOrCloseSupersedesTheHeldWord) {
    radio.HoldDelivery(true);
    radio.Tune(98'200'000);
    radio.HoldDelivery(false);
    // The step starts from the held 98,200,000, not from what the tuner last received, and its own
    // word replaces the held one.
    radio.Step(100'000);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].Divider(), 1966);
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), "98300000");
    EXPECT_FALSE(radio.DeliveryPending());

    port.Clear();
    radio.HoldDelivery(true);
    radio.Tune(98'200'000);
    // Delivery is still held here, yet closing sends at once; otherwise the tuner would be left
    // playing.
    radio.Close();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].SoundBit(), '0');
    EXPECT_EQ(Sent()[0].Divider(), 1964);
    EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), "98200000");
}

TEST(RadioWithoutPanel, ResumesTheLastFrequencySilentlyOrTheInitialOne) {
    const std::pair<std::optional<std::string>, Frequency> cases[] = {
        {"98200000", 98'200'000},
        {std::nullopt, InitialFrequency},
        {"abc", InitialFrequency},
        {"", InitialFrequency}};
    for (const auto& [slot10, expected] : cases) {
        testing::TemporaryStationMemory store;
        const StationMemory& memory = store.Memory();
        // With nothing saved the slot is absent, which must behave like the empty text in the last
        // case.
        if (slot10) memory.SaveSlot(LastFrequencySlot, *slot10);
        RecordingPinPort port;
        Radio radio(port, memory);
        radio.ResumeSilently();
        EXPECT_EQ(radio.CurrentFrequency(), expected) << slot10.value_or("(none)");
        EXPECT_TRUE(port.Events().empty());
        // The slot is left as found: even "abc" is not overwritten by the initial frequency that
        // the radio falls back to.
        EXPECT_EQ(memory.LoadSlot(LastFrequencySlot), slot10.value_or(""));
    }
}

// Next and previous, from the key that holds the current frequency. Key k holds
// 100 000 000 + k MHz unless the case says otherwise.
struct NeighbourCase {
    const char* name;
    std::vector<std::pair<int, std::string>> presets;  // key, stored text ("/" = unreadable)
    Frequency current;
    std::optional<int> next, previous;  // the key recalled; none: nothing happens
};

void PrintTo(const NeighbourCase& c, std::ostream* out) { *out << c.name; }

// Returned as text because it serves both as the slot's content and as the raw readout expected
// after a recall.
std::string Held(int key) { return std::to_string(100'000'000 + key * 1'000'000); }

class Neighbours : public RadioTest, public ::testing::WithParamInterface<NeighbourCase> {
protected:
    void Prepare() {
        for (const auto& [key, text] : GetParam().presets) {
            if (text == "/")
                store.SpoilSlot(SlotOfPresetKey(key));
            else
                memory.SaveSlot(SlotOfPresetKey(key), text);
        }
        // Tuned directly, so a key is lit only if its slot holds this frequency. The port is
        // cleared afterwards, and only the word of the walk is counted.
        radio.Tune(GetParam().current);
        port.Clear();
    }
    void Expect(std::optional<int> key) {
        if (!key) {
            EXPECT_TRUE(port.Events().empty());
            EXPECT_EQ(radio.CurrentFrequency(), GetParam().current);
            return;
        }
        EXPECT_EQ(radio.RawReadout(), Held(*key));
        // Exactly one word is expected even when the walk comes back to the key already lit, as in
        // OnlyTheLitKey.
        EXPECT_EQ(Sent().size(), 1u);
        EXPECT_EQ(radio.LitPresetKey(), key);
    }
};

TEST_P(Neighbours, Next) {
    Prepare();
    radio.NextPreset();
    Expect(GetParam().next);
}

TEST_P(Neighbours, Previous) {
    Prepare();
    radio.PreviousPreset();
    Expect(GetParam().previous);
}

// The walk goes round the eight keys from the lit one. From key 2 with 2 and 5 filled, next climbs
// to 5, and previous passes 1, wraps to 8 and comes down to 5. With no key lit, next finds the
// lowest usable key and previous the highest. "1e8" does not count as a number, so only key 4 is
// usable in that case, in both directions.
INSTANTIATE_TEST_SUITE_P(
    Presets, Neighbours,
    ::testing::Values(
        NeighbourCase{"FromTheLitKey", {{2, Held(2)}, {5, Held(5)}}, 102'000'000, 5, 5},
        NeighbourCase{
            "RoundTheEnds", {{1, Held(1)}, {3, Held(3)}, {8, Held(8)}}, 108'000'000, 1, 3},
        NeighbourCase{"NoKeyHoldsTheFrequency", {{3, Held(3)}, {6, Held(6)}}, 98'200'000, 3, 6},
        NeighbourCase{"SkipsEmptyBrokenAndUnreadable",
                      {{1, "abc"}, {2, ""}, {4, Held(4)}, {7, "/"}, {8, "1e8"}},
                      98'200'000,
                      4,
                      4},
        NeighbourCase{"OnlyTheLitKey", {{6, Held(6)}}, 106'000'000, 6, 6},
        NeighbourCase{
            "NoSlotConverts", {{1, "abc"}, {5, "/"}}, 98'200'000, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirelkan
