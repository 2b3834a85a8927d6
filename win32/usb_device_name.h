#pragma once

#include <optional>
#include <string_view>

#include "link/adapter_match.h"

namespace mirelkan::win32 {

// The vendor and product of a USB device from the name Windows gives its device interface, as in
// "\\?\USB#VID_0403&PID_6001#A50285BI#{a5dcbf10-6530-11d2-901f-00c04fb951ed}"; nothing when the
// name holds no such ids. Windows names no bus position, and the serial is left out: the driver
// library opens adapters by their index only.
std::optional<UsbDeviceFacts> UsbDeviceNamed(std::wstring_view name);

}  // namespace mirelkan::win32
