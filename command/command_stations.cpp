/*
 * Parses the export and import words and carries them out on presets, either straight on the store
 * or through the steps a panel's transport needs. An export turns the presets into text first,
 * then writes or returns it; an import reads its file into a plan, and only a finished plan
 * reaches the store. ParseStationsCommand reports mistakes by throwing, while RunStationsOnStore
 * turns exceptions into an outcome with status 1. The last functions turn presets into CSV text
 * and back.
 */
#include "command/command_stations.h"

#include <exception>

#include "front/error_text.h"
#include "stations/csv_file.h"
#include "stations/station_file.h"

namespace mirelkan {

namespace {

using Word = RadioCommand::Word;

const char* const ImportNeeds = "'import' needs a station file: import FILE, or import --list FILE";

// At most four digits are taken, so the number stays within 9999 and cannot overflow: "12" goes 1,
// then 1 * 10 + 2. Zero passes here, as the file's stations are not known yet.
int Pick(const std::string& text) {
    int pick = 0;
    if (text.empty() || text.size() > 4)
        throw RadioCommandError("'" + text + "' is no station's number");
    for (char c : text) {
        if (c < '0' || c > '9') throw RadioCommandError("'" + text + "' is no station's number");
        pick = pick * 10 + (c - '0');
    }
    return pick;
}

bool ToStandardOutput(const RadioCommand& command) {
    return command.text.empty() || command.text == "-";
}

// The keys a plan sets, as a person reads them: "keys 1 to 3", "key 1", "no key".
std::string KeysText(const PresetPlan& plan) {
    std::vector<int> keys;
    for (const std::optional<Station>& station : plan.keys)
        if (station) keys.push_back(station->key);
    if (keys.empty()) return "no key";
    if (keys.size() == 1) return "key " + std::to_string(keys[0]);
    // Counts on the keys being distinct and in rising order. Keys 1, 2 and 3 give 3 - 1 + 1 = 3,
    // their number, so "keys 1 to 3"; keys 1, 3 and 5 give 5 against 3 and are listed as "keys 1,
    // 3 and 5". Two keys are listed even when they are neighbours.
    const bool run =
        keys.size() > 2 && keys.back() - keys.front() + 1 == static_cast<int>(keys.size());
    std::string text = "keys " + std::to_string(keys[0]);
    if (run) return text + " to " + std::to_string(keys.back());
    for (std::size_t at = 1; at < keys.size(); ++at)
        text += (at + 1 == keys.size() ? " and " : ", ") + std::to_string(keys[at]);
    return text;
}

}  // namespace

std::optional<RadioCommand> ParseStationsCommand(const std::vector<std::string>& words) {
    if (words.empty()) return std::nullopt;
    if (words[0] == "export") {
        if (words.size() > 2) throw RadioCommandError("Unexpected '" + words[2] + "'");
        return RadioCommand{.word = Word::Export, .text = words.size() == 2 ? words[1] : ""};
    }
    if (words[0] != "import") return std::nullopt;
    if (words.size() < 2) throw RadioCommandError(ImportNeeds);
    if (words[1] == "--list") {
        if (words.size() < 3) throw RadioCommandError(ImportNeeds);
        if (words.size() > 3) throw RadioCommandError("Unexpected '" + words[3] + "'");
        return RadioCommand{.word = Word::ListStations, .text = words[2]};
    }
    RadioCommand command{.word = Word::Import, .text = words[1]};
    for (std::size_t at = 2; at < words.size(); ++at) command.picks.push_back(Pick(words[at]));
    // Counted after the picks are read, so a pick that is no number is reported ahead of too many.
    if (command.picks.size() > MostPicks)
        throw RadioCommandError(std::to_string(command.picks.size()) +
                                " stations picked: there are 8 keys");
    return command;
}

bool IsStationsCommand(const RadioCommand& command) {
    return command.word == Word::Export || command.word == Word::Import ||
           command.word == Word::ListStations;
}

CommandOutcome ExportOutcome(const RadioCommand& command, const std::vector<Station>& presets) {
    const StationFormat format =
        ToStandardOutput(command) ? StationFormat::Radio : FormatForName(command.text);
    const std::string text = StationFileText(format, presets);
    // On standard output the text is the station file itself, so no line about the count is mixed
    // into it.
    if (ToStandardOutput(command)) return {0, text};
    WriteStationFile(PathFromUtf8(command.text), text);
    return {0, std::to_string(presets.size()) + (presets.size() == 1 ? " preset" : " presets") +
                   " written to " + command.text + "\n"};
}

PresetPlan ImportPlan(const RadioCommand& command) {
    return PlanPresets(ReadStationFile(PathFromUtf8(command.text)), command.picks);
}

std::string ImportedText(const RadioCommand& command, const PresetPlan& plan,
                         const std::filesystem::path& undoFile) {
    std::string text;
    for (const std::string& note : plan.notes) text += note + "\n";
    const std::string undo = Utf8Name(undoFile);
    return text + "Set " + KeysText(plan) + " from " + command.text +
           "; the presets before are in " + undo + ": 'import " + undo + "' puts them back\n";
}

CommandOutcome RunStationsOnStore(const RadioCommand& command, const StationMemory& memory,
                                  const std::filesystem::path& undoFile) {
    try {
        switch (command.word) {
            case Word::Export:
                return ExportOutcome(command, PresetStations(memory));
            case Word::ListStations:
                return {0, StationListText(ReadStationFile(PathFromUtf8(command.text)))};
            default: {
                // The plan is built first: a file that cannot be read throws here, before
                // ReplacePresets is reached and the store is touched.
                const PresetPlan plan = ImportPlan(command);
                ReplacePresets(memory, plan, undoFile);
                return {0, ImportedText(command, plan, undoFile)};
            }
        }
    } catch (const std::exception& error) {
        return {1, front::ErrorText(error.what()) + "\n"};
    }
}

std::string PresetsText(const std::vector<Station>& presets) { return CsvFileText(presets); }

std::string PresetsText(const PresetPlan& plan) {
    std::vector<Station> presets;
    for (const std::optional<Station>& station : plan.keys)
        if (station) presets.push_back(*station);
    return CsvFileText(presets);
}

std::vector<Station> PresetsFromText(const std::string& text) {
    StationList list = ReadCsvFile(text);
    // An empty list passes without keys, as there is no station to place. Stations without keys
    // are refused, since nothing would tell which preset each one belongs to.
    if (!list.keyed && !list.stations.empty())
        throw StationFileError("the presets are given without their keys");
    return std::move(list.stations);
}

}  // namespace mirelkan
