#include "app/termination_hold.h"

#include <pthread.h>

namespace mirelkan {

sigset_t TerminationSignalSet() {
    sigset_t terminationSignals;
    sigemptyset(&terminationSignals);
    sigaddset(&terminationSignals, SIGTERM);
    sigaddset(&terminationSignals, SIGINT);
    return terminationSignals;
}

// Threads started meanwhile keep them blocked, so they reach the thread that catches them.
void HoldTerminationSignals() {
    const sigset_t terminationSignals = TerminationSignalSet();
    ::pthread_sigmask(SIG_BLOCK, &terminationSignals, nullptr);
}

}  // namespace mirelkan
