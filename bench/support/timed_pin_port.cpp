/*
 * Forwards the port calls to the wrapped port and, at Close, records when the last accepted byte
 * was taken if any was since Open.
 */
#include "bench/support/timed_pin_port.h"

namespace mirelkan::bench {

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
    written_ = false;
}

}  // namespace mirelkan::bench
