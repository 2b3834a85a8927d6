/*
 * Sleeps between calls of the condition, which is asked before the clock is read, so it runs at
 * least once even with no patience.
 */
#include "tests/support/wait_within.h"

#include <thread>

namespace mirelkan::testing {

bool WaitWithin(const std::function<bool()>& condition, std::chrono::milliseconds patience,
                std::chrono::milliseconds pause) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

}  // namespace mirelkan::testing
