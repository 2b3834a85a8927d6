#include "app/termination_signals.h"

namespace mirelkan {

// Windows has no SIGTERM to catch.
TerminationSignals::TerminationSignals() = default;
TerminationSignals::~TerminationSignals() = default;

}  // namespace mirelkan
