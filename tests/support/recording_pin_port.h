#pragma once

#include <cstdint>
#include <optional>
#include <string>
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
        bool failed = false;      // the adapter did not take it
        bool operator==(const Event&) const = default;
    };
    // The adapter fails one call, the nth of its kind from now on (counting from 1), as a board
    // pulled out at that moment would; the call is recorded, marked as failed.
    struct Failure {
        Call call;
        int nth = 1;
    };

    std::uint32_t devices = 1;  // what Count answers; Open fails when 0
    std::optional<Failure> failure;
    // The adapter is there but closed to this user: Open fails, and AccessDenied says why.
    bool denied = false;
    // What FailureReason answers once a call has failed.
    std::string reason;

    std::uint32_t Count() override;
    bool Open() override;
    bool SetBitMode(std::uint8_t mask, std::uint8_t mode) override;
    bool Reset() override;
    bool PurgeTransmit() override;
    bool Write(std::uint8_t pins) override;
    void Close() override;
    std::string FailureReason() const override { return failed_ ? reason : std::string(); }
    bool AccessDenied() override;

    const std::vector<Event>& Events() const { return events_; }
    // The bytes the adapter took, in order, across all transmissions.
    std::vector<std::uint8_t> Written() const;
    int OpenCloseCycles() const;
    void Clear() { events_.clear(); }

private:
    // Records the call; false when it is the one to fail.
    bool Take(Event event);

    std::vector<Event> events_;
    bool failed_ = false;
};

}  // namespace mirelkan::testing
