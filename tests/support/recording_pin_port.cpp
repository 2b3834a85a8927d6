/*
 * Stands in for the adapter by logging calls and answering from the public fields a test sets.
 * Most calls go through Take, which applies the planned failure and remembers it for FailureReason
 * until the next Count or Open.
 */
#include "tests/support/recording_pin_port.h"

#include <algorithm>

namespace mirelkan::testing {

bool RecordingPinPort::Take(Event event) {
    // The count drops only for calls of the planned kind. With nth = 2 the first such call passes
    // and the second fails; the plan is then cleared, so later calls succeed.
    event.failed = failure && failure->call == event.call && --failure->nth == 0;
    if (event.failed) failure.reset();
    failed_ = failed_ || event.failed;
    events_.push_back(event);
    return !event.failed;
}

std::uint32_t RecordingPinPort::Count() {
    events_.push_back({Call::Count});
    failed_ = false;
    return devices;
}

bool RecordingPinPort::AccessDenied() {
    failed_ = failed_ || (devices > 0 && denied);
    return devices > 0 && denied;
}

bool RecordingPinPort::Open() {
    failed_ = false;
    // Take stands first so that the attempt is recorded even when no device is there or access is
    // denied.
    const bool opened = Take({Call::Open}) && devices > 0 && !denied;
    failed_ = !opened;
    return opened;
}

bool RecordingPinPort::SetBitMode(std::uint8_t mask, std::uint8_t mode) {
    return Take({Call::SetBitMode, mask, mode});
}

bool RecordingPinPort::Reset() { return Take({Call::Reset}); }

bool RecordingPinPort::PurgeTransmit() { return Take({Call::PurgeTransmit}); }

bool RecordingPinPort::Write(std::uint8_t pins) { return Take({Call::Write, pins}); }

void RecordingPinPort::Close() { events_.push_back({Call::Close}); }

std::vector<std::uint8_t> RecordingPinPort::Written() const {
    std::vector<std::uint8_t> bytes;
    // Bytes of a failed write are left out, as the adapter never took them.
    for (const Event& event : events_)
        if (event.call == Call::Write && !event.failed) bytes.push_back(event.first);
    return bytes;
}

int RecordingPinPort::OpenCloseCycles() const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [](const Event& e) { return e.call == Call::Close; }));
}

}  // namespace mirelkan::testing
