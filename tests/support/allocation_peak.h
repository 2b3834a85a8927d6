#pragma once

#include <cstddef>
#include <functional>

namespace mirelkan::testing {

// The most bytes that operator new held at once while the work ran, beyond what it held when
// the work began: what the work kept, whatever its time. Counted in every thread, so the work
// should run alone.
std::size_t AllocationPeakOf(const std::function<void()>& work);

}  // namespace mirelkan::testing
