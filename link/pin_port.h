#pragma once

#include <cstdint>

namespace mirelkan {

// The calls a transmission makes on the adapter's eight data pins. The byte sequence is built
// once, in the bit-bang link; each backend only carries these calls to its own device.
class PinPort {
public:
    virtual ~PinPort() = default;

    // Number of attached adapters that this port would drive.
    virtual std::uint32_t Count() = 0;
    // Opens the adapter to drive; false when there is none to open.
    virtual bool Open() = 0;
    virtual void SetBitMode(std::uint8_t mask, std::uint8_t mode) = 0;
    virtual void Reset() = 0;
    // Discards data waiting in the adapter's transmit buffer.
    virtual void PurgeTransmit() = 0;
    // Sets all eight pins at once, bit 0 driving D0.
    virtual void Write(std::uint8_t pins) = 0;
    virtual void Close() = 0;
};

}  // namespace mirelkan
