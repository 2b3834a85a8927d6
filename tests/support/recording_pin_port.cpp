/*
 * Stands in for the adapter by logging calls in memory and answering them with success, unless a
 * test has armed a failure or set the device count to zero. Calls that can fail go through Take,
 * which decides the outcome and appends the event; Count and Close append theirs directly and so
 * never use up an armed failure.
 */
#include "tests/support/recording_pin_port.h"

#include <algorithm>

namespace mirelkan::testing {

bool RecordingPinPort::Take(Event event) {
    // The countdown moves only on calls of the armed kind. With nth = 2, the first leaves 1 and
    // succeeds, the second reaches 0 and fails.
    event.failed = failure && failure->call == event.call && --failure->nth == 0;
    // Disarmed after one failure, so later calls of that kind succeed again.
    if (event.failed) failure.reset();
    events_.push_back(event);
    return !event.failed;
}

std::uint32_t RecordingPinPort::Count() {
    events_.push_back({Call::Count});
    return devices;
}

// Take comes first so that the attempt is logged even with no device; such an Open returns false,
// yet its event is not marked failed.
bool RecordingPinPort::Open() { return Take({Call::Open}) && devices > 0; }

bool RecordingPinPort::SetBitMode(std::uint8_t mask, std::uint8_t mode) {
    return Take({Call::SetBitMode, mask, mode});
}

bool RecordingPinPort::Reset() { return Take({Call::Reset}); }

bool RecordingPinPort::PurgeTransmit() { return Take({Call::PurgeTransmit}); }

bool RecordingPinPort::Write(std::uint8_t pins) { return Take({Call::Write, pins}); }

void RecordingPinPort::Close() { events_.push_back({Call::Close}); }

std::vector<std::uint8_t> RecordingPinPort::Written() const {
    std::vector<std::uint8_t> bytes;
    for (const Event& event : events_)
        if (event.call == Call::Write && !event.failed) bytes.push_back(event.first);
    return bytes;
}

int RecordingPinPort::OpenCloseCycles() const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [](const Event& e) { return e.call == Call::Close; }));
}

}  // namespace mirelkan::testing
