#pragma once

#include <optional>
#include <string>

#include "link/device_description.h"

namespace mirelkan {

// What the bus tells of one USB device as it arrives.
struct UsbDeviceFacts {
    unsigned int vendor;
    unsigned int product;
    unsigned int bus;
    unsigned int device;
    std::optional<std::string> serial;  // none when the device gives none
};

// Whether the device may be the adapter a port with this description drives: without one, any
// FTDI chip with one of FTDI's standard ids; with one, a device it may name. An index description
// matches every device with its ids, since any of them arriving or leaving may change which one
// is the index-th.
bool MayBeTheAdapter(const std::optional<DeviceDescription>& description,
                     const UsbDeviceFacts& device);

}  // namespace mirelkan
