#pragma once

#include <chrono>
#include <functional>

namespace mirelkan::testing {

// Asks the condition again after every pause until it holds (true) or the patience is spent
// (false).
bool WaitWithin(const std::function<bool()>& condition, std::chrono::milliseconds patience,
                std::chrono::milliseconds pause = std::chrono::milliseconds(10));

}  // namespace mirelkan::testing
