#include "radio/burst.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "memory/station_memory.h"
#include "memory/store_error.h"
#include "radio/preset_keys.h"
#include "radio/tuning_sequences.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/recording_pin_port.h"

namespace mirelkan {
namespace {

using namespace std::chrono_literals;
using testing::DecodeLm7001;
using testing::RecordingPinPort;

// Time as the test moves it.
struct FakeClock {
    std::chrono::steady_clock::time_point now{};
    void Pass(std::chrono::steady_clock::duration time) { now += time; }
};

// A store in memory that counts its writes, refuses those of the slots it is told to, and takes
// as long as it is told to for each.
class CountingStore final : public StationMemory {
public:
    explicit CountingStore(FakeClock& clock) : clock_(clock) {}
    std::set<int> refusedSlots;
    std::chrono::steady_clock::duration writeTakes{};
    mutable std::map<std::string, std::string> texts;
    mutable int writes = 0;

    void SaveSlot(int slot, std::string_view text) const override {
        if (refusedSlots.contains(slot))
            throw StoreError("Failed to set data for '" + std::to_string(slot) + "'");
        Write(std::to_string(slot), text);
    }
    std::string LoadSlot(int slot) const override { return Read(std::to_string(slot)); }
    void SaveValue(std::string_view name, std::string_view text) const override {
        Write(std::string(name), text);
    }
    std::string LoadValue(std::string_view name) const override { return Read(std::string(name)); }
    void SaveName(int slot, std::string_view name) const override {
        Write("Names/" + std::to_string(slot), name);
    }
    std::string LoadName(int slot) const override { return Read("Names/" + std::to_string(slot)); }

private:
    void Write(const std::string& place, std::string_view text) const {
        ++writes;
        clock_.Pass(writeTakes);
        texts[place] = text;
    }
    std::string Read(const std::string& place) const {
        const auto found = texts.find(place);
        return found == texts.end() ? "" : found->second;
    }
    FakeClock& clock_;
};

struct Answer {
    Burst::Call call;
    std::string failure;  // empty for success
    bool operator==(const Answer&) const = default;
};

class BurstTest : public ::testing::Test {
protected:
    void SetUp() override {
        radio.Start();
        port.Clear();
        store.writes = 0;
    }

    // Serves a command from client as its own call number, the next one.
    Burst::Call Command(const std::function<void()>& steps, const std::string& client = "a") {
        burst.Command(next, client, steps);
        return next++;
    }
    Burst::Call Question(const std::string& client = "a") {
        burst.Question(next, client);
        return next++;
    }
    std::string Slot(int key) const { return store.LoadSlot(SlotOfPresetKey(key)); }
    std::size_t WordsSent() const { return DecodeLm7001(port.Written()).size(); }

    FakeClock clock;
    CountingStore store{clock};
    RecordingPinPort port;
    Radio radio{port, store};
    std::vector<Answer> answers;
    std::vector<std::chrono::steady_clock::time_point> answeredAt;
    Burst burst{radio, BurstBounds{}, [this] { return clock.now; },
                [this](Burst::Call call, std::exception_ptr failure) {
                    std::string text;
                    try {
                        if (failure) std::rethrow_exception(failure);
                    } catch (const std::exception& error) {
                        text = error.what();
                    }
                    answers.push_back({call, text});
                    answeredAt.push_back(clock.now);
                }};
    Burst::Call next = 1;
};

// Calls whose values later calls replace are not answered until the write that replaced them,
// and then all succeed: one word, one write of each text, the latest.
TEST_F(BurstTest, ReplacedCallsAreAnsweredWithTheWriteThatReplacedThem) {
    Command([&] { radio.Tune(90'000'000); });
    Command([&] { radio.StorePreset(1); });
    Command([&] { radio.NamePreset(1, "First"); });
    Command([&] { radio.Tune(91'000'000); });
    Command([&] { radio.StorePreset(1); });
    Command([&] { radio.NamePreset(1, "Second"); });
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(WordsSent(), 0u);

    burst.DeliverAll();

    EXPECT_EQ(answers, (std::vector<Answer>{{1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}}));
    EXPECT_EQ(WordsSent(), 1u);
    EXPECT_EQ(store.writes, 3);  // slot 10, the preset's slot and its name
    EXPECT_EQ(store.LoadSlot(LastFrequencySlot), "91000000");
    EXPECT_EQ(Slot(1), "91000000");
    EXPECT_EQ(store.LoadName(SlotOfPresetKey(1)), "Second");
}

// A write that fails fails every call whose value it stood for, the replaced ones too, and no
// other call.
TEST_F(BurstTest, AFailedWriteFailsOnlyTheCallsItStoodFor) {
    store.refusedSlots = {SlotOfPresetKey(2)};
    Command([&] { radio.Tune(90'000'000); });
    Command([&] { radio.StorePreset(2); });
    Command([&] { radio.StorePreset(1); });
    Command([&] { radio.NamePreset(2, "Kept"); });
    Command([&] { radio.StorePreset(2); });
    burst.DeliverAll();

    const std::string refused =
        "Failed to set data for '" + std::to_string(SlotOfPresetKey(2)) + "'";
    EXPECT_EQ(answers,
              (std::vector<Answer>{{1, ""}, {2, refused}, {3, ""}, {4, ""}, {5, refused}}));
    EXPECT_EQ(Slot(1), "90000000");
    EXPECT_EQ(store.LoadName(SlotOfPresetKey(2)), "Kept");
}

// A command that fails is told so, in its client's order, and what it changed before failing
// is still delivered.
TEST_F(BurstTest, ACommandThatFailsIsAnsweredInItsTurn) {
    Command([&] { radio.StorePreset(1); });
    Command([&] {
        radio.Tune(92'000'000);
        throw StoreError("Failed to get data for '3'");
    });
    EXPECT_TRUE(answers.empty());
    burst.DeliverAll();
    EXPECT_EQ(answers, (std::vector<Answer>{{1, ""}, {2, "Failed to get data for '3'"}}));
    EXPECT_EQ(store.LoadSlot(LastFrequencySlot), "92000000");
}

// Each client is answered in the order it sent its calls; one client's waiting save holds back
// neither another client's answers nor calls with nothing to deliver once it is answered.
TEST_F(BurstTest, EachClientIsAnsweredInTheOrderItSent) {
    Command([&] { radio.StorePreset(1); }, "a");
    Question("a");
    Question("b");
    Command([&] { radio.SetMemoryArmed(true); }, "b");
    EXPECT_EQ(answers, (std::vector<Answer>{{3, ""}, {4, ""}}));
    burst.DeliverAll();
    EXPECT_EQ(answers, (std::vector<Answer>{{3, ""}, {4, ""}, {1, ""}, {2, ""}}));
    Question("a");
    EXPECT_EQ(answers.back(), (Answer{5, ""}));
}

// A flood that never lets the queue drain: the word goes out within a tenth of a second of
// being held and the texts within a second, and every call is answered by then, in order.
TEST_F(BurstTest, AFloodIsDeliveredByTheDeadlines) {
    std::vector<std::chrono::steady_clock::time_point> wordsAt, presetWrittenAt;
    std::map<Burst::Call, std::chrono::steady_clock::time_point> sentAt;
    int served = 0;
    // One call every millisecond, by turns a tune and a store.
    const auto serveNext = [&] {
        clock.Pass(1ms);
        const std::size_t words = WordsSent();
        const std::string preset = Slot(1);
        sentAt[next] = clock.now;
        if (served++ % 2 == 0)
            Command([&] { radio.Tune(90'000'000 + served * 50'000); });
        else
            Command([&] { radio.StorePreset(1); });
        if (WordsSent() != words) wordsAt.push_back(clock.now);
        if (Slot(1) != preset) presetWrittenAt.push_back(clock.now);
        return true;
    };
    const auto start = clock.now;
    int turns = 0;
    while (served < 3000) {
        ASSERT_TRUE(burst.Turn(serveNext));
        ++turns;
    }
    // Turns of 20 ms.
    EXPECT_EQ(turns, 3000 / 20);
    ASSERT_GE(wordsAt.size(), 25u);
    ASSERT_GE(presetWrittenAt.size(), 2u);
    const auto gapsWithin = [start](const std::vector<std::chrono::steady_clock::time_point>& at,
                                    std::chrono::milliseconds bound) {
        auto last = start;
        for (const auto time : at) {
            if (time - last > bound) return false;
            last = time;
        }
        return true;
    };
    EXPECT_TRUE(gapsWithin(wordsAt, 100ms + 2ms));
    EXPECT_TRUE(gapsWithin(presetWrittenAt, 1000ms + 2ms));

    // Held answers of one client go out in order, once the writes that stand for them are done.
    ASSERT_FALSE(answers.empty());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].call, i + 1);
        EXPECT_EQ(answers[i].failure, "");
        EXPECT_LE(answeredAt[i] - sentAt[answers[i].call], 1000ms + 2ms);
    }
    EXPECT_GE(answers.size(), 2000u);

    // Once the queue runs dry the rest is delivered and answered.
    EXPECT_FALSE(burst.Turn([] { return false; }));
    EXPECT_EQ(answers.size(), 3000u);
}

// A slow store stretches the texts' deadline to three times the writing's own length.
TEST_F(BurstTest, ASlowWriteStretchesItsDeadline) {
    store.writeTakes = 400ms;
    std::vector<std::chrono::steady_clock::time_point> writtenAt;
    int served = 0;
    const auto serveNext = [&] {
        clock.Pass(1ms);
        const int before = store.writes;
        Command([&] { radio.StorePreset(1 + served++ % 2); });
        if (store.writes != before) writtenAt.push_back(clock.now);
        return true;
    };
    while (writtenAt.size() < 3) burst.Turn(serveNext);
    // Two slots of 400 ms each: the texts held after a writing are due 2.4 s later, not 1 s.
    EXPECT_EQ(writtenAt[1] - writtenAt[0], 1ms + 2400ms + 800ms);
    EXPECT_EQ(writtenAt[2] - writtenAt[1], 1ms + 2400ms + 800ms);
}

// Closing comes first: a turn after the radio has closed serves nothing.
TEST_F(BurstTest, NoCallIsServedOnceTheRadioHasClosed) {
    radio.Close();
    bool asked = false;
    EXPECT_FALSE(burst.Turn([&] { return asked = true; }));
    EXPECT_FALSE(asked);
}

}  // namespace
}  // namespace mirelkan
