#include "tests/support/recording_pin_port.h"

#include <algorithm>

namespace mirelkan::testing {

std::uint32_t RecordingPinPort::Count() {
    events_.push_back({Call::Count});
    return devices;
}

bool RecordingPinPort::Open() {
    events_.push_back({Call::Open});
    return devices > 0;
}

void RecordingPinPort::SetBitMode(std::uint8_t mask, std::uint8_t mode) {
    events_.push_back({Call::SetBitMode, mask, mode});
}

void RecordingPinPort::Reset() { events_.push_back({Call::Reset}); }

void RecordingPinPort::PurgeTransmit() { events_.push_back({Call::PurgeTransmit}); }

void RecordingPinPort::Write(std::uint8_t pins) { events_.push_back({Call::Write, pins}); }

void RecordingPinPort::Close() { events_.push_back({Call::Close}); }

std::vector<std::uint8_t> RecordingPinPort::Written() const {
    std::vector<std::uint8_t> bytes;
    for (const Event& event : events_)
        if (event.call == Call::Write) bytes.push_back(event.first);
    return bytes;
}

int RecordingPinPort::OpenCloseCycles() const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [](const Event& e) { return e.call == Call::Close; }));
}

}  // namespace mirelkan::testing
