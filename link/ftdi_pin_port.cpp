#include "link/ftdi_pin_port.h"

#include <ftdi.h>
#include <libusb.h>

#include <array>
#include <cstring>
#include <utility>

namespace mirelkan {

namespace {

// Vendor and product 0 make libftdi list all of FTDI's standard ids.
constexpr std::pair<int, int> FtdiStandardIds{0, 0};
constexpr unsigned int LargestUsbId = 0xFFFF;
// What libftdi says when its context cannot be made: it frees the context that held the words.
constexpr const char* NoContextReason = "libusb_init() failed";

// The ids whose devices a description may name: the description's own, or FTDI's standard ids
// for a place on the bus. Null when no device has them: libftdi takes 0:0 literally, and no
// device has an id above 16 bits.
std::optional<std::pair<int, int>> IdsToList(const std::optional<DeviceDescription>& device) {
    if (!device) return FtdiStandardIds;
    const auto* ids = std::get_if<UsbIds>(&device->names);
    if (ids == nullptr) return FtdiStandardIds;
    if ((ids->vendor == 0 && ids->product == 0) || ids->vendor > LargestUsbId ||
        ids->product > LargestUsbId)
        return std::nullopt;
    return std::pair<int, int>(ids->vendor, ids->product);
}

// The attached devices of some USB ids, in libftdi's order of enumeration.
class DeviceList {
public:
    DeviceList(ftdi_context* context, std::optional<std::pair<int, int>> ids)
        : count_(ids ? ftdi_usb_find_all(context, &list_, ids->first, ids->second) : 0) {}
    ~DeviceList() { ftdi_list_free(&list_); }
    DeviceList(const DeviceList&) = delete;
    DeviceList& operator=(const DeviceList&) = delete;

    std::uint32_t Count() const { return count_ > 0 ? static_cast<std::uint32_t>(count_) : 0; }
    // The bus could not be listed: libftdi's context says why.
    bool Failed() const { return count_ < 0; }
    const ftdi_device_list* First() const { return count_ > 0 ? list_ : nullptr; }

private:
    ftdi_device_list* list_ = nullptr;
    int count_;
};

// The serial number from the device's string descriptor, read into a bounded buffer; null when
// it cannot be read, as when the device has none or cannot be opened.
std::optional<std::string> SerialNumber(ftdi_context* context, libusb_device* device) {
    std::array<char, 256> serial{};
    if (ftdi_usb_get_strings(context, device, nullptr, 0, nullptr, 0, serial.data(),
                             static_cast<int>(serial.size())) != 0)
        return std::nullopt;
    return std::string(serial.data(), strnlen(serial.data(), serial.size()));
}

// libftdi's words for the last failure on the context; it has none before its first.
std::string LibftdiReason(ftdi_context* context) {
    const char* reason = ftdi_get_error_string(context);
    return reason != nullptr ? reason : "";
}

// libusb's own answer to opening the device, which libftdi reports only as failed; 0 when it
// opens. The device is closed again at once, untouched.
int LibusbOpenError(libusb_device* device) {
    libusb_device_handle* handle = nullptr;
    const int error = libusb_open(device, &handle);
    if (error == 0) libusb_close(handle);
    return error;
}

bool IsAt(libusb_device* device, const BusPosition& position) {
    return libusb_get_bus_number(device) == position.bus &&
           libusb_get_device_address(device) == position.device;
}

// The adapter a description names among the listed devices. A place on the bus names the FTDI
// chip there, and never another device: a keyboard at that place must not be sent FTDI's
// requests. Ids count as libftdi counts: the index-th device whose serial number matches; but a
// device whose serial number cannot be read is passed over instead of ending the search.
libusb_device* Named(ftdi_context* context, const DeviceList& devices,
                     const DeviceDescription& description) {
    const auto* position = std::get_if<BusPosition>(&description.names);
    const auto* ids = std::get_if<UsbIds>(&description.names);
    unsigned int index = ids != nullptr ? ids->index : 0;
    for (const ftdi_device_list* entry = devices.First(); entry != nullptr; entry = entry->next) {
        if (position != nullptr && !IsAt(entry->dev, *position)) continue;
        if (ids != nullptr && ids->serial && SerialNumber(context, entry->dev) != ids->serial)
            continue;
        if (index-- == 0) return entry->dev;
    }
    return nullptr;
}

// The adapter to drive: the first one listed, or the one the description names.
libusb_device* ToDrive(ftdi_context* context, const DeviceList& devices,
                       const std::optional<DeviceDescription>& device) {
    if (device) return Named(context, devices, *device);
    return devices.First() != nullptr ? devices.First()->dev : nullptr;
}

}  // namespace

void FtdiPinPort::ContextDeleter::operator()(ftdi_context* context) const { ftdi_free(context); }

FtdiPinPort::FtdiPinPort(std::optional<DeviceDescription> device) : device_(std::move(device)) {}
FtdiPinPort::~FtdiPinPort() = default;

ftdi_context* FtdiPinPort::ContextFor(Context& fresh) const {
    if (session_) return session_.get();
    fresh.reset(ftdi_new());
    return fresh.get();
}

void FtdiPinPort::BeginSession() {
    if (!session_) session_.reset(ftdi_new());
}

void FtdiPinPort::EndSession() { session_.reset(); }

bool FtdiPinPort::Succeeded(bool succeeded) {
    if (!succeeded) failureReason_ = LibftdiReason(open_);
    return succeeded;
}

std::uint32_t FtdiPinPort::Count() {
    failureReason_.clear();
    Context fresh;
    ftdi_context* context = ContextFor(fresh);
    if (context == nullptr) {
        failureReason_ = NoContextReason;
        return 0;
    }
    const DeviceList devices(context, IdsToList(device_));
    if (devices.Failed()) failureReason_ = LibftdiReason(context);
    if (!device_) return devices.Count();
    return ToDrive(context, devices, device_) != nullptr ? 1 : 0;
}

bool FtdiPinPort::Open() {
    failureReason_.clear();
    Context fresh;
    ftdi_context* context = ContextFor(fresh);
    if (context == nullptr) {
        failureReason_ = NoContextReason;
        return false;
    }
    {
        const DeviceList devices(context, IdsToList(device_));
        if (devices.Failed()) failureReason_ = LibftdiReason(context);
        libusb_device* adapter = ToDrive(context, devices, device_);
        if (adapter == nullptr) return false;
        if (ftdi_usb_open_dev(context, adapter) != 0) {
            failureReason_ = LibftdiReason(context);
            if (const int error = LibusbOpenError(adapter); error != 0)
                failureReason_ += std::string(": ") + libusb_strerror(error);
            return false;
        }
    }
    open_ = context;
    openAlone_ = std::move(fresh);
    return true;
}

bool FtdiPinPort::AccessDenied() {
    Context fresh;
    ftdi_context* context = ContextFor(fresh);
    if (context == nullptr) return false;
    const DeviceList devices(context, IdsToList(device_));
    const auto closed = [](libusb_device* device) {
        return LibusbOpenError(device) == LIBUSB_ERROR_ACCESS;
    };
    if (libusb_device* adapter = ToDrive(context, devices, device_); adapter != nullptr) {
        if (!closed(adapter)) return false;
    } else {
        // A serial number is read by opening the chip, so a description by serial number passes
        // over a chip closed to this user: any chip listed with its ids may be the board.
        const auto* ids = device_ ? std::get_if<UsbIds>(&device_->names) : nullptr;
        if (ids == nullptr || !ids->serial) return false;
        bool anyClosed = false;
        for (const ftdi_device_list* entry = devices.First(); entry != nullptr && !anyClosed;
             entry = entry->next)
            anyClosed = closed(entry->dev);
        if (!anyClosed) return false;
    }
    if (failureReason_.empty())
        failureReason_ =
            std::string("libusb_open() failed: ") + libusb_strerror(LIBUSB_ERROR_ACCESS);
    return true;
}

bool FtdiPinPort::SetBitMode(std::uint8_t mask, std::uint8_t mode) {
    return Succeeded(ftdi_set_bitmode(open_, mask, mode) == 0);
}

bool FtdiPinPort::Reset() { return Succeeded(ftdi_usb_reset(open_) == 0); }

// ftdi_tcoflush clears the chip's transmit buffer; the older ftdi_usb_purge_tx_buffer, despite
// its name, clears the receive buffer.
bool FtdiPinPort::PurgeTransmit() { return Succeeded(ftdi_tcoflush(open_) == 0); }

// libftdi answers the number of bytes written, or a negative error.
bool FtdiPinPort::Write(std::uint8_t pins) {
    return Succeeded(ftdi_write_data(open_, &pins, 1) == 1);
}

void FtdiPinPort::Close() {
    ftdi_usb_close(open_);
    open_ = nullptr;
    openAlone_.reset();
}

}  // namespace mirelkan
