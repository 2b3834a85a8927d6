#pragma once

#include <csignal>

namespace mirelkan {

// SIGTERM and SIGINT, the signals a shutting-down car PC sends.
sigset_t TerminationSignalSet();

// Holds SIGTERM and SIGINT back until a TerminationSignals catches them, so that one sent while
// the panel is starting, its libraries still loading, neither kills it nor is lost. The panel's
// first step; a command word, over in a moment, leaves them to act as they do by default.
void HoldTerminationSignals();

}  // namespace mirelkan
