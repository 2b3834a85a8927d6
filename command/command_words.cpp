/*
 * Turns the words of a command into a RadioCommand, or throws RadioCommandError with the reason.
 * ParseRadioCommand tries the night words, then the station-list words, then the table of simple
 * words, whose entries say what must follow each. Values leave here checked, as hertz or key
 * numbers. IsRadioCommandWord and RadioCommandList repeat the same vocabulary and must be kept in
 * step with the parser.
 */
#include "command/command_words.h"

#include <cstdint>
#include <optional>

#include "command/command_stations.h"
#include "radio/channel_steps.h"
#include "radio/megahertz.h"
#include "radio/preset_keys.h"
#include "tuner/frequency.h"

namespace mirelkan {

namespace {

using Word = RadioCommand::Word;

// The value and then texts serve twice: null or not decides how many words are taken, and the text
// itself completes an error such as "'tune' needs a number of MHz".
struct WordSpelling {
    const char* text;
    Word word;
    const char* value;  // what must follow the word; null when nothing may
    const char* then;   // what must follow the value; null when nothing may
};

constexpr WordSpelling Words[] = {
    {"tune", Word::Tune, "a number of MHz", nullptr},
    {"step", Word::Step, "a number of MHz", nullptr},
    {"preset", Word::Preset, "a preset key", nullptr},
    {"store", Word::Store, "a preset key", nullptr},
    {"mute", Word::Mute, nullptr, nullptr},
    {"unmute", Word::Unmute, nullptr, nullptr},
    {"status", Word::Status, nullptr, nullptr},
    {"name", Word::Name, "a preset key", "a name"},
};

std::int64_t Megahertz(const std::string& text) {
    const std::optional<std::int64_t> hertz = HertzFromMegahertz(text);
    if (!hertz) throw RadioCommandError("'" + text + "' is not a number of MHz");
    return *hertz;
}

// The value comes in as 64 bits so that the sum made for tune is checked before it is narrowed:
// 3000 MHz is 3000000000 hertz, above the limit of 2147483647.
std::int32_t Within32Bits(std::int64_t value, const std::string& text) {
    if (value < INT32_MIN || value > INT32_MAX)
        throw RadioCommandError("'" + text + "' MHz does not fit in 32 bits");
    return static_cast<std::int32_t>(value);
}

int PresetKey(const std::string& text) {
    // The length is tested first, so text[0] exists and "08" is refused; '8' - '0' gives 8.
    if (text.size() != 1 || !IsPresetKey(text[0] - '0'))
        throw RadioCommandError(NotAPresetKeyMessage(text));
    return text[0] - '0';
}

std::int32_t Value(Word word, const std::string& text) {
    switch (word) {
        case Word::Tune:
            return Within32Bits(Megahertz(text) + IfOffset, text);
        case Word::Step: {
            // For "-0.1" this is -100000 hertz, two steps of 0.05 MHz downwards.
            const std::int32_t hertz = Within32Bits(Megahertz(text), text);
            if (!IsWholeChannelSteps(hertz))
                throw RadioCommandError(NotWholeChannelStepsMessage("'" + text + "' MHz"));
            return hertz;
        }
        case Word::Preset:
        case Word::Store:
        case Word::Name:
            return PresetKey(text);
        default:
            return 0;
    }
}

const char* const NightNeeds = "'night' needs on, off, or auto and two times: auto 19:00 07:00";

RadioCommand Night(const std::vector<std::string>& words) {
    if (words.size() < 2) throw RadioCommandError(NightNeeds);
    const std::string& how = words[1];
    // The count includes the word night itself. An unknown second word gets 2 as well, but is
    // refused before the count is used.
    const std::size_t expected = how == "auto" ? 4 : 2;
    if (how != "on" && how != "off" && how != "auto") throw RadioCommandError(NightNeeds);
    if (words.size() < expected) throw RadioCommandError(NightNeeds);
    if (words.size() > expected) throw RadioCommandError("Unexpected '" + words[expected] + "'");
    if (how == "on") return {Word::NightOn};
    if (how == "off") return {Word::NightOff};
    // Each time is tested alone, so that the error can quote the wrong one; the pair is judged
    // afterwards.
    for (const std::string& time : {words[2], words[3]})
        if (!MinuteOfDay(time))
            throw RadioCommandError("'" + time + "' is not a time of day from 00:00 to 23:59");
    const std::optional<NightWindow> window = NightWindowOf(words[2], words[3]);
    if (!window) throw RadioCommandError("The night cannot begin and end at " + words[2]);
    return {.word = Word::NightAuto, .window = *window};
}

}  // namespace

RadioCommand ParseRadioCommand(const std::vector<std::string>& words) {
    if (words.empty()) throw RadioCommandError("No command given");
    if (words[0] == "night") return Night(words);
    if (std::optional<RadioCommand> stations = ParseStationsCommand(words)) return *stations;
    for (const WordSpelling& spelling : Words) {
        if (words[0] != spelling.text) continue;
        // This is 1 for mute, 2 for tune and 3 for name. The checks run from left to right, so
        // each word is known to exist before it is read, and "name 9" is told about its key rather
        // than the missing name.
        const std::size_t expected =
            1 + (spelling.value != nullptr ? 1 : 0) + (spelling.then != nullptr ? 1 : 0);
        if (words.size() < 2 && spelling.value != nullptr)
            throw RadioCommandError("'" + words[0] + "' needs " + spelling.value);
        const std::int32_t value = spelling.value != nullptr ? Value(spelling.word, words[1]) : 0;
        if (words.size() < 3 && spelling.then != nullptr)
            throw RadioCommandError("'" + words[0] + "' needs " + spelling.then + " after " +
                                    words[1]);
        if (words.size() > expected)
            throw RadioCommandError("Unexpected '" + words[expected] + "'");
        return {.word = spelling.word,
                .value = value,
                .text = spelling.then != nullptr ? words[2] : ""};
    }
    throw RadioCommandError("Unknown command '" + words[0] + "'");
}

// The command line reader stops looking for options at the first word named here. If a word the
// parser takes were missing, an argument after it such as -0.1 would be read as an option. Words
// handled outside the table must be added by hand.
bool IsRadioCommandWord(const std::string& word) {
    if (word == "night" || word == "export" || word == "import") return true;
    for (const WordSpelling& spelling : Words)
        if (word == spelling.text) return true;
    return false;
}

bool IsNightCommand(const RadioCommand& command) {
    return command.word == Word::NightOn || command.word == Word::NightOff ||
           command.word == Word::NightAuto;
}

// Outside Windows the help cuts this text at each line break to indent it, so the last line must
// end in one too or it would be left out.
std::string RadioCommandList() {
    return "tune MHZ    tune to a station: tune 87.5\n"
           "step MHZ    move by a multiple of 0.05: step -0.1\n"
           "preset N    recall preset key N, 1 to 8\n"
           "store N     store the station under key N\n"
           "mute        mute the tuner\n"
           "unmute      turn the sound on\n"
           "status      display, name, frequency, sound, adapters\n"
           "name N NAME name key N's station; \"\" clears it\n"
           "night on    the panel's night face\n"
           "night off   the panel's day face\n"
           "night auto FROM TO\n"
           "            night face from FROM to TO: 19:00 07:00\n"
           "export [FILE]\n"
           "            the presets and names: to FILE (CSV\n"
           "            for .csv) or, as the radio program's\n"
           "            file, to standard output\n"
           "import FILE [N...]\n"
           "            the presets from a radio, CSV, KRadio\n"
           "            or gnomeradio file; N...: up to 8 of\n"
           "            its stations, onto keys 1, 2...\n"
           "import --list FILE\n"
           "            the file's stations, numbered\n";
}

}  // namespace mirelkan
