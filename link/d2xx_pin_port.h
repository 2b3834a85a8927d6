#pragma once

#include <memory>

#include "link/pin_port.h"

namespace mirelkan {

// The adapter through the chip maker's driver library FTD2XX.DLL, loaded when the port is made.
// Without the library (or with one that lacks a function used here) there is no adapter: Count
// answers 0 and Open fails, so the program runs and sends nothing, as with no board attached.
class D2xxPinPort final : public PinPort {
public:
    D2xxPinPort();
    ~D2xxPinPort() override;
    D2xxPinPort(const D2xxPinPort&) = delete;
    D2xxPinPort& operator=(const D2xxPinPort&) = delete;

    std::uint32_t Count() override;
    bool Open() override;
    bool SetBitMode(std::uint8_t mask, std::uint8_t mode) override;
    bool Reset() override;
    bool PurgeTransmit() override;
    bool Write(std::uint8_t pins) override;
    void Close() override;
    std::string FailureReason() const override { return failureReason_; }

private:
    // Keeps the driver's status as the reason when it is not FT_OK.
    bool Succeeded(const char* function, unsigned long status);

    struct Library;
    std::unique_ptr<Library> library_;
    void* device_ = nullptr;
    std::string failureReason_;
};

}  // namespace mirelkan
