/*
 * Defaults the constructor and destructor of TerminationSignals, which run no statements of their
 * own here.
 */
#include "panel/termination_signals.h"

namespace mirelkan {

TerminationSignals::TerminationSignals() = default;
TerminationSignals::~TerminationSignals() = default;

}  // namespace mirelkan
