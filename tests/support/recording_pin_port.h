#pragma once

#include <cstdint>
#include <vector>

#include "link/pin_port.h"

namespace mirelkan::testing {

// A pin port that records every call, for sequence and panel tests.
class RecordingPinPort final : public PinPort {
public:
    enum class Call { Count, Open, SetBitMode, Reset, PurgeTransmit, Write, Close };
    struct Event {
        Call call;
        std::uint8_t first = 0;   // mask, or the pins written
        std::uint8_t second = 0;  // mode
        bool operator==(const Event&) const = default;
    };

    std::uint32_t devices = 1;  // what Count answers; Open fails when 0

    std::uint32_t Count() override;
    bool Open() override;
    void SetBitMode(std::uint8_t mask, std::uint8_t mode) override;
    void Reset() override;
    void PurgeTransmit() override;
    void Write(std::uint8_t pins) override;
    void Close() override;

    const std::vector<Event>& Events() const { return events_; }
    // The bytes written, in order, across all transmissions.
    std::vector<std::uint8_t> Written() const;
    int OpenCloseCycles() const;
    void Clear() { events_.clear(); }

private:
    std::vector<Event> events_;
};

}  // namespace mirelkan::testing
