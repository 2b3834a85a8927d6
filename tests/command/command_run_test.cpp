#include "command/command_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "link/pin_port.h"

namespace mirelkan {
namespace {

using Word = RadioCommand::Word;

// A running panel that answers as told, or none; it notes what it was asked.
class TellingTransport final : public PanelTransport {
public:
    explicit TellingTransport(std::optional<CommandOutcome> answer) : answer_(std::move(answer)) {}
    std::optional<CommandOutcome> Ask(const RadioCommand& command) override {
        asked.push_back(command);
        return answer_;
    }
    std::vector<RadioCommand> asked;

private:
    std::optional<CommandOutcome> answer_;
};

// The adapter cannot be had: a command that runs here fails at once, before the store is opened.
struct RefusedAdapter {
    int made = 0;
    std::unique_ptr<PinPort> operator()() {
        ++made;
        throw std::runtime_error("The adapter is busy");
    }
};

// A panel that takes the command answers for it, done or failed, and nothing runs here; without
// one the command runs here, and a failure there is told as the error box tells it.
TEST(RunCommand, RunsHereOnlyWhenNoPanelTakesTheCommand) {
    struct Case {
        const char* name;
        std::optional<CommandOutcome> panel;
        CommandOutcome outcome;
        int madeAdapters;
    };
    const Case cases[] = {
        {"status from the panel",
         CommandOutcome{0, "display: FM 87.5\n"},
         {0, "display: FM 87.5\n"},
         0},
        {"failure from the panel",
         CommandOutcome{1, "'' is not a valid integer value.\n"},
         {1, "'' is not a valid integer value.\n"},
         0},
        {"no panel", std::nullopt, {1, "The adapter is busy.\n"}, 1},
    };
    const RadioCommand command{Word::Preset, 3};
    for (const Case& run : cases) {
        SCOPED_TRACE(run.name);
        TellingTransport panel(run.panel);
        RefusedAdapter adapter;
        EXPECT_EQ(RunCommand(command, panel, std::ref(adapter)), run.outcome);
        EXPECT_EQ(panel.asked, std::vector<RadioCommand>{command});
        EXPECT_EQ(adapter.made, run.madeAdapters);
    }
}

}  // namespace
}  // namespace mirelkan
