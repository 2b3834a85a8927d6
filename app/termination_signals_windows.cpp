#include "app/termination_signals.h"

namespace mirelkan {

// Windows has no SIGTERM to hold back or to catch.
void HoldTerminationSignals() {}

TerminationSignals::TerminationSignals() = default;
TerminationSignals::~TerminationSignals() = default;

}  // namespace mirelkan
