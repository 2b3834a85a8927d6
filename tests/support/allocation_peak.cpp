/*
 * Replaces the global operator new and delete with versions that keep a running total of the
 * requested bytes and its highest value. AllocationPeakOf sets that highest value back to the
 * current total, runs the work and returns the difference. If 100 bytes are held, and the work
 * takes 50, frees them and takes 30, the result is 50.
 */
#include "tests/support/allocation_peak.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Each block carries its size in front, so that a delete without one can take it off.
constexpr std::size_t Header = alignof(std::max_align_t);

// Constant initialization makes both counters usable by allocations that run before main.
std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

void* Allocate(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + Header));
    if (block == nullptr) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t now = held.fetch_add(size) + size;
    std::size_t seen = peak.load();
    // A failed exchange reloads seen, so the loop ends as soon as this thread's total is stored or
    // another thread has stored one at least as high.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return block + Header;
}

void Release(void* pointer) noexcept {
    if (pointer == nullptr) return;
    auto* block = static_cast<unsigned char*>(pointer) - Header;
    held.fetch_sub(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Release(pointer); }

namespace mirelkan::testing {

std::size_t AllocationPeakOf(const std::function<void()>& work) {
    const std::size_t before = held.load();
    peak.store(before);
    work();
    return peak.load() - before;
}

}  // namespace mirelkan::testing
