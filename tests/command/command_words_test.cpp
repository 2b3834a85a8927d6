/*
 * Checks how typed words become a radio command: decimal megahertz are read into whole hertz, then
 * a list of words is parsed into a command with its value, or refused with an exact message. Each
 * test walks a table of inputs and expected results, so a new case is one more row. Several limits
 * are pinned from both sides, the last value accepted in one table and the next one refused in
 * another. A tuned station comes out 10.7 MHz higher than typed, while a step keeps its own size.
 */
#include "command/command_words.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "radio/megahertz.h"

namespace mirelkan {
namespace {

using Word = RadioCommand::Word;

TEST(Megahertz, AreReadExactlyToTheHertz) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"87.5", 87'500'000},
        {"+1", 1'000'000},
        {"-0.1", -100'000},
        {"0.05", 50'000},
        {"105", 105'000'000},
        {"107.999999", 107'999'999},
        {"0.000001", 1},
        {"1.1000000000", 1'100'000},  // zeros past the hertz change nothing
        {"-0", 0},
        {"0087.50", 87'500'000},
        {"999999.999999", 999'999'999'999},
        // A decimal point, never a comma; digits on both sides of it.
        {"87,5", std::nullopt},
        {".5", std::nullopt},
        {"5.", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-.1", std::nullopt},
        {"0.0000001", std::nullopt},  // finer than a hertz
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {" 87.5", std::nullopt},
        {"87.5 ", std::nullopt},
        {"87.5.1", std::nullopt},
        {"++1", std::nullopt},
        {"nan", std::nullopt},
        {"1000000", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    // The comparison is between optionals, so a refused text and a zero stay apart: "-0" must give
    // 0 and "" must give no value.
    for (const auto& [text, hertz] : cases) EXPECT_EQ(HertzFromMegahertz(text), hertz) << text;
}

// A tune value is the station plus 10'700'000 Hz: 87.5 MHz becomes 98'200'000, and 2136.783647 MHz
// lands exactly on INT32_MAX. Night times are minutes since midnight, so 19:00 is 19 * 60 = 1140
// and 07:00 is 420; a window may run past midnight.
TEST(RadioCommandWords, GiveTheCommandAndItsValue) {
    const std::pair<std::vector<std::string>, RadioCommand> cases[] = {
        {{"tune", "87.5"}, {Word::Tune, 98'200'000}},
        {{"tune", "105"}, {Word::Tune, 115'700'000}},
        // The ends of 32 bits, station plus intermediate frequency.
        {{"tune", "2136.783647"}, {Word::Tune, INT32_MAX}},
        {{"tune", "-2158.183648"}, {Word::Tune, INT32_MIN}},
        {{"step", "+1"}, {Word::Step, 1'000'000}},
        {{"step", "-0.1"}, {Word::Step, -100'000}},
        {{"step", "0.05"}, {Word::Step, 50'000}},
        {{"step", "-2147.45"}, {Word::Step, -2'147'450'000}},
        {{"step", "0"}, {Word::Step, 0}},
        {{"preset", "1"}, {Word::Preset, 1}},
        {{"preset", "8"}, {Word::Preset, 8}},
        {{"store", "3"}, {Word::Store, 3}},
        {{"mute"}, {Word::Mute}},
        {{"unmute"}, {Word::Unmute}},
        {{"status"}, {Word::Status}},
        {{"night", "on"}, {Word::NightOn}},
        {{"night", "off"}, {Word::NightOff}},
        {{"night", "auto", "19:00", "07:00"}, {.word = Word::NightAuto, .window = {1140, 420}}},
        {{"night", "auto", "00:00", "23:59"}, {.word = Word::NightAuto, .window = {0, 1439}}},
        {{"name", "3", "Radio Paradise"},
         {.word = Word::Name, .value = 3, .text = "Radio Paradise"}},
        {{"name", "8", ""}, {.word = Word::Name, .value = 8, .text = ""}},
        // The name is taken as given, even one that looks like an option; the store makes it
        // plain.
        {{"name", "1", "--help"}, {.word = Word::Name, .value = 1, .text = "--help"}},
    };
    // Whole commands are compared, so a word must also leave the fields it does not use at their
    // defaults. The failure text reads the first and last word, so a row here needs at least one
    // word.
    for (const auto& [words, command] : cases)
        EXPECT_EQ(ParseRadioCommand(words), command) << words[0] << " " << words.back();
    // The first word alone is enough here, although "night" without a mode does not parse.
    EXPECT_TRUE(IsRadioCommandWord("night"));
}

// Some rows also fix which complaint wins. A step of 2147.5 MHz is a multiple of 0.05 but too
// large, so it is refused for its size; 0.07 fits but falls between multiples. Preset keys are
// matched as written, which is why "03" is refused while "3" is a key.
TEST(RadioCommandWords, ThatMakeNoCommandSayWhy) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"play"}, "Unknown command 'play'"},
        {{"Tune", "87.5"}, "Unknown command 'Tune'"},
        {{"tune"}, "'tune' needs a number of MHz"},
        {{"step"}, "'step' needs a number of MHz"},
        {{"preset"}, "'preset' needs a preset key"},
        {{"tune", "FM"}, "'FM' is not a number of MHz"},
        {{"tune", "87,5"}, "'87,5' is not a number of MHz"},
        {{"tune", "2136.783648"}, "'2136.783648' MHz does not fit in 32 bits"},
        {{"tune", "-2158.183649"}, "'-2158.183649' MHz does not fit in 32 bits"},
        {{"step", "2147.5"}, "'2147.5' MHz does not fit in 32 bits"},
        {{"step", "0.07"}, "'0.07' MHz is not a multiple of 0.05 MHz"},
        {{"step", "0.000001"}, "'0.000001' MHz is not a multiple of 0.05 MHz"},
        {{"preset", "0"}, "'0' is not a preset key: the keys are 1 to 8"},
        {{"preset", "9"}, "'9' is not a preset key: the keys are 1 to 8"},
        {{"store", "-1"}, "'-1' is not a preset key: the keys are 1 to 8"},
        {{"store", "03"}, "'03' is not a preset key: the keys are 1 to 8"},
        {{"preset", ""}, "'' is not a preset key: the keys are 1 to 8"},
        {{"mute", "now"}, "Unexpected 'now'"},
        {{"tune", "87.5", "90"}, "Unexpected '90'"},
        {{"name"}, "'name' needs a preset key"},
        {{"name", "3"}, "'name' needs a name after 3"},
        {{"name", "9", "Radio Paradise"}, "'9' is not a preset key: the keys are 1 to 8"},
        {{"name", "3", "Radio", "Paradise"}, "Unexpected 'Paradise'"},
        {{}, "No command given"},
        {{"night"}, "'night' needs on, off, or auto and two times: auto 19:00 07:00"},
        {{"night", "dark"}, "'night' needs on, off, or auto and two times: auto 19:00 07:00"},
        {{"night", "auto", "19:00"},
         "'night' needs on, off, or auto and two times: auto 19:00 07:00"},
        {{"night", "on", "now"}, "Unexpected 'now'"},
        {{"night", "auto", "19:00", "07:00", "x"}, "Unexpected 'x'"},
        {{"night", "auto", "24:00", "07:00"}, "'24:00' is not a time of day from 00:00 to 23:59"},
        {{"night", "auto", "19:00", "7:00"}, "'7:00' is not a time of day from 00:00 to 23:59"},
        {{"night", "auto", "19:60", "07:00"}, "'19:60' is not a time of day from 00:00 to 23:59"},
        {{"night", "auto", "19:00", "19:00"}, "The night cannot begin and end at 19:00"},
    };
    for (const auto& [words, message] : cases) {
        // Catching the error by hand lets its text be compared, and both checks let the loop go on
        // to the remaining rows.
        try {
            ParseRadioCommand(words);
            // The message names the row because the words may be an empty list, which has no first
            // word to print.
            ADD_FAILURE() << "accepted " << message;
        } catch (const RadioCommandError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace mirelkan
