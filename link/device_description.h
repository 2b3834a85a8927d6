#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace mirelkan {

// An adapter named by its place on the bus: "d:<bus>/<device>".
struct BusPosition {
    unsigned int bus;
    unsigned int device;
    bool operator==(const BusPosition&) const = default;
};

// An adapter named by its USB ids: "i:<vendor>:<product>[:<index>]", the index-th of those
// devices, or "s:<vendor>:<product>:<serial>", the one with that serial number.
struct UsbIds {
    unsigned int vendor;
    unsigned int product;
    unsigned int index = 0;
    std::optional<std::string> serial = std::nullopt;
    bool operator==(const UsbIds&) const = default;
};

// One adapter, named in libftdi's device description strings and read exactly as libftdi's
// ftdi_usb_open_string reads them: numbers as C's strtoul reads them with base 0 (so "0x0403" is
// hexadecimal and "0403" octal), a bus position as sscanf reads "%u/%u".
struct DeviceDescription {
    std::string text;
    std::variant<BusPosition, UsbIds> names;
};

// A text that libftdi cannot read as a device description.
class DeviceDescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the text as libftdi would, up to its first NUL; throws DeviceDescriptionError where
// libftdi would answer "illegal description format". Touches no device.
DeviceDescription ReadDeviceDescription(const std::string& text);

}  // namespace mirelkan
