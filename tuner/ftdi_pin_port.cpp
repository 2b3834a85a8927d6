/*
 * Drives the first FTDI adapter through libftdi, one pin byte at a time. Open makes a fresh
 * context and keeps it in open_ only once the device is open; the pin calls use that context, so
 * they belong between a successful Open and Close. Count works on a context of its own and leaves
 * open_ alone.
 */
#include "tuner/ftdi_pin_port.h"

#include <ftdi.h>

namespace mirelkan {

namespace {

// Vendor and product 0 make libftdi search all of FTDI's standard ids.
constexpr int AnyFtdiVendor = 0;
constexpr int AnyFtdiProduct = 0;

class DeviceList {
public:
    explicit DeviceList(ftdi_context* context)
        : count_(ftdi_usb_find_all(context, &list_, AnyFtdiVendor, AnyFtdiProduct)) {}
    ~DeviceList() { ftdi_list_free(&list_); }
    DeviceList(const DeviceList&) = delete;
    DeviceList& operator=(const DeviceList&) = delete;

    // A negative result is libftdi's error code and counts as no adapters.
    std::uint32_t Count() const { return count_ > 0 ? static_cast<std::uint32_t>(count_) : 0; }
    libusb_device* First() const { return list_ != nullptr ? list_->dev : nullptr; }

private:
    // Must stay declared before count_: the search that initialises count_ fills list_, which has
    // to be initialised by then.
    ftdi_device_list* list_ = nullptr;
    int count_;
};

}  // namespace

void FtdiPinPort::ContextDeleter::operator()(ftdi_context* context) const { ftdi_free(context); }

FtdiPinPort::FtdiPinPort() = default;
FtdiPinPort::~FtdiPinPort() = default;

std::uint32_t FtdiPinPort::Count() {
    std::unique_ptr<ftdi_context, ContextDeleter> context(ftdi_new());
    if (!context) return 0;
    return DeviceList(context.get()).Count();
}

bool FtdiPinPort::Open() {
    std::unique_ptr<ftdi_context, ContextDeleter> context(ftdi_new());
    if (!context) return false;
    {
        // Declared after the context, the list is freed before it on every way out, also when
        // opening fails.
        DeviceList devices(context.get());
        libusb_device* first = devices.First();
        if (first == nullptr || ftdi_usb_open_dev(context.get(), first) != 0) return false;
    }
    open_ = std::move(context);
    return true;
}

void FtdiPinPort::SetBitMode(std::uint8_t mask, std::uint8_t mode) {
    ftdi_set_bitmode(open_.get(), mask, mode);
}

void FtdiPinPort::Reset() { ftdi_usb_reset(open_.get()); }

// ftdi_tcoflush clears the chip's transmit buffer; the older ftdi_usb_purge_tx_buffer, despite
// its name, clears the receive buffer.
void FtdiPinPort::PurgeTransmit() { ftdi_tcoflush(open_.get()); }

void FtdiPinPort::Write(std::uint8_t pins) { ftdi_write_data(open_.get(), &pins, 1); }

void FtdiPinPort::Close() {
    ftdi_usb_close(open_.get());
    open_.reset();
}

}  // namespace mirelkan
