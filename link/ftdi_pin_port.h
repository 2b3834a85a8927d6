#pragma once

#include <memory>
#include <optional>

#include "link/device_description.h"
#include "link/pin_port.h"

struct ftdi_context;

namespace mirelkan {

// The adapter through libftdi1. Without a description, every FTDI device with one of FTDI's
// standard ids counts, and the first of them in libftdi's enumeration is the one driven. With
// one, only the adapter it names is counted (1 or 0) and driven: other FTDI chips on the bus,
// such as a GPS cable's FT232R with the same ids, are never opened. The bus is searched afresh
// by every count and every transmission, and a USB context lives only from Open to Close, or
// for the length of a session (a start's count and word), so a transmission sees the bus as it is
// now.
class FtdiPinPort final : public PinPort {
public:
    explicit FtdiPinPort(std::optional<DeviceDescription> device = std::nullopt);
    ~FtdiPinPort() override;
    FtdiPinPort(const FtdiPinPort&) = delete;
    FtdiPinPort& operator=(const FtdiPinPort&) = delete;

    std::uint32_t Count() override;
    bool Open() override;
    bool SetBitMode(std::uint8_t mask, std::uint8_t mode) override;
    bool Reset() override;
    bool PurgeTransmit() override;
    bool Write(std::uint8_t pins) override;
    void Close() override;
    void BeginSession() override;
    void EndSession() override;
    std::string FailureReason() const override { return failureReason_; }
    bool AccessDenied() override;

private:
    struct ContextDeleter {
        void operator()(ftdi_context* context) const;
    };
    using Context = std::unique_ptr<ftdi_context, ContextDeleter>;
    // The session's context, or else a fresh one kept in fresh for one call.
    ftdi_context* ContextFor(Context& fresh) const;
    // Keeps libftdi's reason when the call's result says it failed.
    bool Succeeded(bool succeeded);

    std::optional<DeviceDescription> device_;
    Context session_;
    // The context of the adapter open now, and the one made for this transmission alone.
    ftdi_context* open_ = nullptr;
    Context openAlone_;
    std::string failureReason_;
};

}  // namespace mirelkan
