#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "front/night_window.h"

namespace mirelkan {

// A command given on the command line, for the running panel or, without one, for the tuner.
struct RadioCommand {
    enum class Word {
        Tune,
        Step,
        Preset,
        Store,
        Mute,
        Unmute,
        Status,
        NightOn,
        NightOff,
        NightAuto,
        Name,
        Export,
        Import,
        ListStations
    };

    Word word;
    // Tune: the frequency to tune; Step: hertz, a multiple of ChannelStep; Preset and Store: the
    // key, 1 to 8; Name: the key, 1 to 8. Unused otherwise.
    std::int32_t value = 0;
    // NightAuto: the hours of the night face. Unused otherwise.
    NightWindow window{};
    // Name: the station's name as given, empty to clear it; Export, Import and ListStations:
    // the station file, for Export empty or "-" for standard output. Unused otherwise.
    std::string text{};
    // Import: the stations picked from the file's list, numbered from 1; empty for all.
    std::vector<int> picks{};

    bool operator==(const RadioCommand&) const = default;
};

// Words that make no command; what() says what is wrong with them.
class RadioCommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the command words that follow the program's name: "tune 87.5" (the station in MHz),
// "step +1" or "step -0.1" (MHz, a multiple of 0.05), "preset 3", "store 3", "mute", "unmute",
// "status", "name 3 NAME" (NAME one word, "" to clear it), "night on", "night off", "night auto
// 19:00 07:00" (the night face from 19:00 to 07:00, by the clock), and the station-list words
// that command_stations.h reads. Throws RadioCommandError for an
// unknown word, a missing or extra word, a key outside 1 to 8, a number that is none or does not
// fit in 32 bits, or a time that is none.
RadioCommand ParseRadioCommand(const std::vector<std::string>& words);

// Whether the word begins a command: everything from it on belongs to the command, even what
// looks like an option ("step -0.1").
bool IsRadioCommandWord(const std::string& word);

// Whether the command is one of the night words, which set the panel's night face.
bool IsNightCommand(const RadioCommand& command);

// One short line for each command, for the help.
std::string RadioCommandList();

}  // namespace mirelkan
