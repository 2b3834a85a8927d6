/*
 * Decides from a device's bus facts alone, without opening it, whether a port could drive it. No
 * description, or one giving a bus position, requires one of FTDI's standard ids; a description by
 * ids is compared with its own ids and, where it has one, its serial number.
 */
#include "link/adapter_match.h"

#include <algorithm>
#include <array>

namespace mirelkan {

namespace {

constexpr unsigned int FtdiVendor = 0x0403;
// The products libftdi lists when asked for FTDI's standard ids.
constexpr std::array<unsigned int, 5> FtdiStandardProducts{0x6001, 0x6010, 0x6011, 0x6014, 0x6015};

bool HasFtdiStandardIds(const UsbDeviceFacts& device) {
    return device.vendor == FtdiVendor &&
           std::ranges::find(FtdiStandardProducts, device.product) != FtdiStandardProducts.end();
}

}  // namespace

bool MayBeTheAdapter(const std::optional<DeviceDescription>& description,
                     const UsbDeviceFacts& device) {
    if (!description) return HasFtdiStandardIds(device);
    if (const auto* position = std::get_if<BusPosition>(&description->names))
        return HasFtdiStandardIds(device) && device.bus == position->bus &&
               device.device == position->device;
    const auto& ids = std::get<UsbIds>(description->names);
    // libftdi takes 0:0 literally, and lists nothing.
    if (ids.vendor == 0 && ids.product == 0) return false;
    if (device.vendor != ids.vendor || device.product != ids.product) return false;
    // A device that gives no serial number compares unequal to a wanted one, so it does not match.
    return !ids.serial || device.serial == ids.serial;
}

}  // namespace mirelkan
