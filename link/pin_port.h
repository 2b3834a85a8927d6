#pragma once

#include <cstdint>
#include <string>

namespace mirelkan {

// The calls a transmission makes on the adapter's eight data pins. The byte sequence is built
// once, in the bit-bang link; each backend only carries these calls to its own device and says
// whether the device took each one.
class PinPort {
public:
    virtual ~PinPort() = default;

    // Number of attached adapters that this port would drive.
    virtual std::uint32_t Count() = 0;
    // Opens the adapter to drive; false when there is none to open.
    virtual bool Open() = 0;
    // These answer false when the adapter failed the call, as when it has been pulled out.
    virtual bool SetBitMode(std::uint8_t mask, std::uint8_t mode) = 0;
    virtual bool Reset() = 0;
    // Discards data waiting in the adapter's transmit buffer.
    virtual bool PurgeTransmit() = 0;
    // Sets all eight pins at once, bit 0 driving D0.
    virtual bool Write(std::uint8_t pins) = 0;
    virtual void Close() = 0;

    // Why the last count, open or call that failed did, in the adapter library's own words;
    // empty when it gave none. Each count and each open starts afresh.
    virtual std::string FailureReason() const { return {}; }
    // Whether the adapter to drive is on the bus but this user may not open it, as when no udev
    // rule gives the seat its device node: asked of the bus now, without opening the adapter for
    // a transmission. A denial leaves its reason in FailureReason. Ports that cannot tell say no.
    virtual bool AccessDenied() { return false; }

    // From Begin to End the port may keep what it sets up to reach the bus (a USB library
    // context) for every count and transmission in between, instead of setting it up for each:
    // a start counts and sends at once. Ports that keep nothing leave these alone.
    virtual void BeginSession() {}
    virtual void EndSession() {}
};

// A count and the transmissions that follow it at once, on one session of the port.
class PortSession {
public:
    explicit PortSession(PinPort& port) : port_(port) { port_.BeginSession(); }
    ~PortSession() { port_.EndSession(); }
    PortSession(const PortSession&) = delete;
    PortSession& operator=(const PortSession&) = delete;

private:
    PinPort& port_;
};

}  // namespace mirelkan
