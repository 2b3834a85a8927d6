// What a running panel takes as WM_COPYDATA: from another program on the desktop, so read with
// its kind, size and ranges checked.
#include "win32/panel_messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace mirelkan::win32 {
namespace {

using Word = RadioCommand::Word;

// Each command is packed and read back, and must come out equal. The first value is the smallest
// 32-bit integer, written as a subtraction because 2147483648 does not fit in an int to be
// negated.
TEST(PanelMessages, EveryCommandArrivesAsItWasSent) {
    for (const RadioCommand& command :
         {RadioCommand{Word::Tune, -2'147'483'647 - 1}, RadioCommand{Word::Step, -100'000},
          RadioCommand{Word::Preset, 8}, RadioCommand{Word::Store, 1}, RadioCommand{Word::Mute},
          RadioCommand{Word::Unmute}, RadioCommand{Word::Status}}) {
        const MessageData data = CommandData(command);
        EXPECT_EQ(CommandFrom(data.Message()), command);
    }
}

TEST(PanelMessages, DataOfAnotherKindSizeOrRangeIsNoCommand) {
    const COPYDATASTRUCT valid = CommandData({Word::Preset, 3}).Message();
    COPYDATASTRUCT otherKind = valid;
    ++otherKind.dwData;
    EXPECT_FALSE(CommandFrom(otherKind));
    COPYDATASTRUCT shorter = valid;
    --shorter.cbData;
    EXPECT_FALSE(CommandFrom(shorter));
    COPYDATASTRUCT longer = valid;
    ++longer.cbData;
    EXPECT_FALSE(CommandFrom(longer));
    COPYDATASTRUCT empty = valid;
    empty.lpData = nullptr;
    EXPECT_FALSE(CommandFrom(empty));

    // Writes the word into the first four bytes and the value into the next four of a Status
    // message. Kind and size stay as they should be, so only the checks on word and value can
    // refuse it.
    const auto raw = [&](std::uint32_t word, std::int32_t value) {
        MessageData data = CommandData({Word::Status});
        std::memcpy(data.bytes.data(), &word, sizeof word);
        std::memcpy(data.bytes.data() + sizeof word, &value, sizeof value);
        return CommandFrom(data.Message());
    };
    EXPECT_FALSE(raw(7, 0));
    EXPECT_FALSE(raw(static_cast<std::uint32_t>(Word::Preset), 0));
    EXPECT_FALSE(raw(static_cast<std::uint32_t>(Word::Store), 9));
    // 70 000 is smaller than the step of 100 000 accepted above, so it is not its size that rules
    // it out.
    EXPECT_FALSE(raw(static_cast<std::uint32_t>(Word::Step), 70'000));
    EXPECT_FALSE(raw(static_cast<std::uint32_t>(Word::Mute), 1));
    // The one message accepted here shows that raw builds readable ones, so the refusals above
    // come from the numbers: Store takes 8 and not 9.
    EXPECT_TRUE(raw(static_cast<std::uint32_t>(Word::Store), 8));
}

TEST(PanelMessages, AnswersAreBoundedAndChecked) {
    const PanelAnswer answer{1, "'' is not a valid integer value.\n"};
    const MessageData data = AnswerData(answer);
    const std::optional<PanelAnswer> read = AnswerFrom(data.Message());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->exitStatus, 1);
    EXPECT_EQ(read->text, answer.text);

    // Ten characters too many are cut off, so the text read back is exactly LongestAnswer long.
    const MessageData huge = AnswerData({0, std::string(LongestAnswer + 10, 'x')});
    EXPECT_EQ(AnswerFrom(huge.Message())->text.size(), LongestAnswer);
    COPYDATASTRUCT tooLong = huge.Message();
    tooLong.cbData += 1;
    EXPECT_FALSE(AnswerFrom(tooLong));
    COPYDATASTRUCT tooShort = data.Message();
    tooShort.cbData = 3;
    EXPECT_FALSE(AnswerFrom(tooShort));
    EXPECT_FALSE(AnswerFrom(CommandData({Word::Status}).Message()));
}

}  // namespace
}  // namespace mirelkan::win32
