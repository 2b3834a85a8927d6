#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "command/command_transport.h"
#include "command/command_words.h"
#include "stations/preset_stations.h"

namespace mirelkan {

class StationMemory;

// The station-list words: "export [FILE]", "import FILE [PICK...]", "import --list FILE".
// Reads them when words[0] is "export" or "import"; nothing for any other word. Throws
// RadioCommandError for a missing or extra word, a pick that is no number, or more than eight.
std::optional<RadioCommand> ParseStationsCommand(const std::vector<std::string>& words);

bool IsStationsCommand(const RadioCommand& command);

// Runs one of them on the store, without a panel; the undo file is where an import keeps what it
// replaced. A file that cannot be used changes nothing and fails with why.
CommandOutcome RunStationsOnStore(const RadioCommand& command, const StationMemory& memory,
                                  const std::filesystem::path& undoFile);

// The parts a panel's transport needs, so that on the panel these words end as they do on the
// store: the presets an export gives, written where the command says; the plan an import reads
// from its file (throws StationFileError); and what an import prints once done.
CommandOutcome ExportOutcome(const RadioCommand& command, const std::vector<Station>& presets);
PresetPlan ImportPlan(const RadioCommand& command);
std::string ImportedText(const RadioCommand& command, const PresetPlan& plan,
                         const std::filesystem::path& undoFile);

// How presets travel to and from a running panel: the CSV an export writes, for a plan the
// stations on its keys.
std::string PresetsText(const std::vector<Station>& presets);
std::string PresetsText(const PresetPlan& plan);
// Throws StationFileError for a text that is not such a list.
std::vector<Station> PresetsFromText(const std::string& text);

}  // namespace mirelkan
