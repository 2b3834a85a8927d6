// The ids in the names Windows gives USB devices' interfaces, which come with WM_DEVICECHANGE.
#include "win32/usb_device_name.h"

#include <gtest/gtest.h>

namespace mirelkan::win32 {
namespace {

// Empty ids mean that the name must give no device.
struct NameCase {
    const wchar_t* name;
    std::optional<std::pair<unsigned int, unsigned int>> ids;
};

TEST(UsbDeviceName, TheIdsAreReadFromTheNameInAnyCaseAndOnlyWhenWhole) {
    // The refused names lack a vendor id, lack a product id, have a G among the hex digits, or
    // stop after two digits of the product id; the last one is empty. The name that ends right
    // after PID_6001 is accepted, so nothing has to follow the ids.
    const NameCase cases[] = {
        {L"\\\\?\\USB#VID_0403&PID_6001#A50285BI#{a5dcbf10-6530-11d2-901f-00c04fb951ed}",
         std::pair{0x0403u, 0x6001u}},
        {L"\\\\?\\usb#vid_0403&pid_6015#dn0123ab#{a5dcbf10-6530-11d2-901f-00c04fb951ed}",
         std::pair{0x0403u, 0x6015u}},
        {L"\\\\?\\USB#VID_046D&PID_C52B#5&1a2b3c4d&0&2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}",
         std::pair{0x046Du, 0xC52Bu}},
        {L"\\\\?\\USB#VID_0403&PID_6001", std::pair{0x0403u, 0x6001u}},
        {L"\\\\?\\ROOT#SYSTEM#0000#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", std::nullopt},
        {L"\\\\?\\USB#VID_0403#A50285BI", std::nullopt},
        {L"\\\\?\\USB#VID_04G3&PID_6001", std::nullopt},
        {L"\\\\?\\USB#VID_0403&PID_60", std::nullopt},
        {L"", std::nullopt},
    };
    for (const NameCase& named : cases) {
        const std::optional<UsbDeviceFacts> device = UsbDeviceNamed(named.name);
        // ASSERT leaves the test on a mismatch, so once device is known to hold a value, ids holds
        // one too and may be dereferenced below.
        ASSERT_EQ(device.has_value(), named.ids.has_value())
            << std::string(named.name, named.name + wcslen(named.name));
        if (!device) continue;
        EXPECT_EQ(device->vendor, named.ids->first);
        EXPECT_EQ(device->product, named.ids->second);
    }
}

}  // namespace
}  // namespace mirelkan::win32
