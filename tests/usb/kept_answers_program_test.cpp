// What the panel's answers promise, tested on the real mirelkan, an emulated FT245 and a session
// bus of the test's own: a saving call answered success is in the store, a store that takes no
// write fails every saving call, each client is answered in the order it sent, and a panel that
// does not answer leaves the command line with a status of its own.
#include <signal.h>
#include <sys/resource.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "radio/preset_keys.h"
#include "tests/support/private_session_bus.h"
#include "tests/usb/program_fixture.h"
#include "tests/usb/program_path.h"
#include "tests/usb/program_run.h"
#include "tests/usb/save_count.h"

namespace mirelkan::testing {
namespace {

// What answered_calls printed: each saving call's place and value, and the answers as they came.
struct CallsTold {
    struct Sent {
        long call;
        std::string value;
    };
    std::map<std::string, std::vector<Sent>> sentTo;
    std::vector<long> answered;
    std::vector<long> succeeded;
    std::map<std::string, int> failures;
    bool done = false;
};

CallsTold ReadTold(const std::string& text) {
    CallsTold told;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind, result;
        long call = 0;
        words >> kind >> call;
        if (kind == "call") {
            std::string place, value;
            words >> place >> std::ws;
            std::getline(words, value);
            told.sentTo[place].push_back({call, value});
        } else if (kind == "answer") {
            words >> result;
            told.answered.push_back(call);
            if (result == "ok") {
                told.succeeded.push_back(call);
            } else {
                words >> result;
                ++told.failures[result];
            }
        } else if (kind == "done") {
            told.done = true;
        }
    }
    return told;
}

class KeptAnswers : public ProgramTest {
protected:
    void SetUp() override {
        memory.SaveSlot(10, "98200000");
        std::filesystem::create_directories(memory.KeyDirectory() / "Names");
    }
    ChildStart OnTheBus(std::vector<std::string> arguments = {}) const {
        ChildStart start = Start();
        start.variables["DBUS_SESSION_BUS_ADDRESS"] = sessionBus.Address();
        start.arguments = std::move(arguments);
        return start;
    }
    // The panel started and on the bus: it has sent its first word, and its window answers on
    // the bus. Calls made before the window runs wait for it at the program's own claim of the
    // name, which lets the name go to the window once calls have been quiet for 100 ms.
    bool PanelUp(ChildProgram& panel) {
        const std::size_t words = DecodeLm7001(chip.PinStates()).size();
        if (!panel.Started() || !WaitFor([&] { return WordsLatched(chip, words + 1); }))
            return false;
        const Finished status = RunToEnd(ProgramPath(), OnTheBus({"status"}));
        std::this_thread::sleep_for(300ms);
        return status.exitStatus == 0;
    }
    // What the store holds for a place answered_calls names.
    std::string Stored(const std::string& place) const {
        if (place == "slot10") return memory.LoadSlot(10);
        if (place == "window") return memory.LoadValue("NightAuto");
        const int key = place.back() - '0';
        if (place.starts_with("name")) return memory.LoadName(SlotOfPresetKey(key));
        return memory.LoadSlot(SlotOfPresetKey(key));
    }

    PrivateSessionBus sessionBus;
    TemporaryDirectory output;
};

// Floods of saving calls with values of their own, the panel killed at random points in them:
// after each kill, every place holds the value of the last call answered success for it, or of a
// call sent after that one. Kills that came once the whole flood was answered do not count
// towards the thirty.
TEST_F(KeptAnswers, KilledMidFloodEveryCallAnsweredSuccessHasItsValueOrALaterOneStored) {
    constexpr long Calls = 6000;
    std::mt19937 random(std::random_device{}());
    int midFlood = 0, rounds = 0, answeredSuccess = 0;
    while (midFlood < 30) {
        ASSERT_LT(rounds, 45) << "too few kills landed mid-flood";
        ChildProgram panel(ProgramPath(), OnTheBus());
        ASSERT_TRUE(PanelUp(panel));
        SaveCount saves({memory.KeyDirectory(), memory.KeyDirectory() / "Names"});
        ChildStart flooding =
            OnTheBus({"saving", std::to_string(Calls), std::to_string(rounds * Calls)});
        flooding.standardOutput = output.Path() / ("round" + std::to_string(rounds));
        ChildProgram flood(ANSWERED_CALLS_EXECUTABLE, flooding);
        // After one to four saves: a word's slot 10, or the texts' writing.
        const int killAfter = 1 + static_cast<int>(random() % 4);
        ASSERT_TRUE(WaitFor([&] { return saves.Saves() >= killAfter || !flood.Running(); }));
        panel.Signal(SIGKILL);
        ASSERT_TRUE(WaitFor([&] { return !panel.Running(); }));
        ASSERT_TRUE(WaitFor([&] { return !flood.Running(); }));
        ++rounds;

        const CallsTold told = ReadTold(FileText(flooding.standardOutput));
        ASSERT_TRUE(told.done) << "round " << rounds;
        ASSERT_EQ(told.answered.size(), static_cast<std::size_t>(Calls));
        // Calls the panel had when it died, and calls sent once it had gone.
        for (const auto& [name, count] : told.failures)
            EXPECT_THAT(name, ::testing::AnyOf("org.freedesktop.DBus.Error.NoReply",
                                               "org.freedesktop.DBus.Error.ServiceUnknown"))
                << count;
        if (!told.failures.empty()) ++midFlood;
        answeredSuccess += static_cast<int>(told.succeeded.size());
        std::map<long, std::string> placeOf;
        for (const auto& [place, sent] : told.sentTo)
            for (const CallsTold::Sent& one : sent) placeOf[one.call] = place;
        std::map<std::string, long> lastSucceededAt;
        for (const long call : told.succeeded)
            lastSucceededAt[placeOf[call]] = std::max(lastSucceededAt[placeOf[call]], call);
        for (const auto& [place, lastSucceeded] : lastSucceededAt) {
            const std::vector<CallsTold::Sent>& sent = told.sentTo.at(place);
            const std::string stored = Stored(place);
            const bool keptOrLater =
                std::any_of(sent.begin(), sent.end(), [&](const CallsTold::Sent& one) {
                    return one.call >= lastSucceeded && one.value == stored;
                });
            EXPECT_TRUE(keptOrLater) << "round " << rounds << ": " << place << " holds '" << stored
                                     << "', older than call " << lastSucceeded;
        }
        // Far fewer saves than calls.
        EXPECT_LT(saves.Saves(), Calls / 10);
    }
    // The kills did not all land before the first answer.
    EXPECT_GT(answeredSuccess, 0);
    RecordProperty("rounds", rounds);
    RecordProperty("answeredSuccess", answeredSuccess);
}

// A store that takes no write (its writes fail as on a full or read-only medium): every saving
// call of a flood is answered with the failure, none with success.
TEST_F(KeptAnswers, AStoreThatTakesNoWriteFailsEverySavingCall) {
    ChildStart start = OnTheBus();
    // Nothing may grow a file: every write fails with EFBIG, the signal for it held back.
    start.blockedSignals = {SIGXFSZ};
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit none = before;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    ChildProgram panel(ProgramPath(), start);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    ASSERT_TRUE(PanelUp(panel));
    const std::string slot10 = memory.LoadSlot(10);

    const Finished flood = RunToEnd(ANSWERED_CALLS_EXECUTABLE, OnTheBus({"saving", "2000", "0"}));
    ASSERT_EQ(flood.exitStatus, 0);

    const CallsTold told = ReadTold(flood.output);
    EXPECT_TRUE(told.done);
    EXPECT_TRUE(told.succeeded.empty()) << told.succeeded.size() << " answered success";
    EXPECT_EQ(told.failures,
              (std::map<std::string, int>{{"org.mirelkan.Radio.Error.Failed", 2000}}));
    EXPECT_EQ(memory.LoadSlot(10), slot10);
    EXPECT_EQ(memory.LoadValue("NightAuto"), "");
    EXPECT_TRUE(panel.Running());
}

// Calls of every member pipelined from one client, questions, saving calls and refusals among
// them, are answered in the order sent.
TEST_F(KeptAnswers, OneClientIsAnsweredInTheOrderItSent) {
    ChildProgram panel(ProgramPath(), OnTheBus());
    ASSERT_TRUE(PanelUp(panel));
    const Finished pipeline = RunToEnd(ANSWERED_CALLS_EXECUTABLE, OnTheBus({"every", "2600", "0"}));
    ASSERT_EQ(pipeline.exitStatus, 0);

    const CallsTold told = ReadTold(pipeline.output);
    EXPECT_TRUE(told.done);
    EXPECT_EQ(told.failures,
              (std::map<std::string, int>{{"org.freedesktop.DBus.Error.InvalidArgs", 200}}));
    std::vector<long> sent(2600);
    std::iota(sent.begin(), sent.end(), 0);
    EXPECT_EQ(told.answered, sent);
}

// A panel that takes a command and never answers it (stopped here): the command line ends once
// its patience is out, saying what it knows with a status of its own, and the panel carries the
// command out once it runs on.
TEST_F(KeptAnswers, APanelThatDoesNotAnswerEndsTheCommandWithItsOwnStatus) {
    ChildProgram panel(ProgramPath(), OnTheBus());
    ASSERT_TRUE(PanelUp(panel));
    panel.Signal(SIGSTOP);
    const Finished tune = RunToEnd(ProgramPath(), OnTheBus({"tune", "90"}));
    panel.Signal(SIGCONT);

    EXPECT_EQ(tune.exitStatus, 3);
    EXPECT_EQ(tune.errors,
              "The running panel did not answer within 5 s; it may still carry the command out.\n");
    EXPECT_EQ(tune.output, "");
    EXPECT_TRUE(WaitFor([&] { return memory.LoadSlot(10) == "100700000"; }));
    EXPECT_TRUE(panel.Running());
}

}  // namespace
}  // namespace mirelkan::testing
