#include "bench/support/timed_pin_port.h"

namespace mirelkan::bench {

std::uint32_t TimedPinPort::Count() {
    const std::uint32_t adapters = port_.Count();
    counted_ = adapters > 0;
    return adapters;
}

bool TimedPinPort::Open() {
    written_ = false;
    return port_.Open();
}

bool TimedPinPort::Write(std::uint8_t pins) {
    const bool taken = port_.Write(pins);
    if (taken) {
        lastByte_ = Clock::now();
        written_ = true;
    }
    return taken;
}

void TimedPinPort::Close() {
    port_.Close();
    if (written_) wordEnds_.push_back(lastByte_);
    if (written_ && counted_) countedWordEnds_.push_back(lastByte_);
    written_ = false;
    counted_ = false;
}

}  // namespace mirelkan::bench
