#pragma once

#include <memory>

#include "tuner/pin_port.h"

struct ftdi_context;

namespace mirelkan {

// The adapter through libftdi1. Every FTDI device with one of FTDI's standard ids counts; the
// first of them in libftdi's enumeration is the one driven. A USB context lives only from Open
// to Close, so a transmission always sees the bus as it is now.
class FtdiPinPort final : public PinPort {
public:
    FtdiPinPort();
    ~FtdiPinPort() override;
    FtdiPinPort(const FtdiPinPort&) = delete;
    FtdiPinPort& operator=(const FtdiPinPort&) = delete;

    std::uint32_t Count() override;
    bool Open() override;
    void SetBitMode(std::uint8_t mask, std::uint8_t mode) override;
    void Reset() override;
    void PurgeTransmit() override;
    void Write(std::uint8_t pins) override;
    void Close() override;

private:
    struct ContextDeleter {
        void operator()(ftdi_context* context) const;
    };
    std::unique_ptr<ftdi_context, ContextDeleter> open_;
};

}  // namespace mirelkan
