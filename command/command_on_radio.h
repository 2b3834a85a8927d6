#pragma once

#include <string>

#include "command/command_words.h"

namespace mirelkan {

class Radio;

// Does what the command says to the radio, as a running panel does for a command sent to it:
// tunes, steps, recalls, stores, names, mutes or turns the sound on, or tells the status.
// Returns what the command line prints: the status for status, nothing for the others. The
// night words are the night face's, not the radio's: they do nothing here. A failing step throws
// as the radio's do.
std::string RunOnRadio(const RadioCommand& command, Radio& radio);

}  // namespace mirelkan
