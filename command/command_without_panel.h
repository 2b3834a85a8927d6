#pragma once

#include <string>

#include "command/command_words.h"

namespace mirelkan {

class PinPort;
class StationMemory;

// Runs a command straight on the tuner when no panel is open. It starts from the last frequency
// without sending it, does what the command says with the sound on, sends the word and remembers
// it as the last frequency; a store sends nothing, as the panel's does, nor does a name, and status
// only counts the adapters and says nothing of the sound, which it cannot know. The night words
// touch no tuner: they keep the setting for the next panel. Returns what to print: the status for
// status, nothing for the others. A failing step throws with the message the panel's error dialog
// would show; a word that did not reach the board, once tried, throws after the frequency has been
// remembered ("No tuner board is attached: FM 87.5 was not sent").
std::string RunWithoutPanel(const RadioCommand& command, PinPort& port,
                            const StationMemory& memory);

}  // namespace mirelkan
