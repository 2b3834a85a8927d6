#include "link/adapter_match.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mirelkan {
namespace {

const UsbDeviceFacts Board{0x0403, 0x6001, 1, 7, "A50285BI"};

struct MatchCase {
    const char* description;  // null: none given
    UsbDeviceFacts device;
    bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* out) {
    *out << (c.description != nullptr ? c.description : "(none)") << " / " << std::hex
         << c.device.vendor << ':' << c.device.product << std::dec << " at " << c.device.bus << '/'
         << c.device.device << ' ' << c.device.serial.value_or("(no serial)");
}

class AdapterMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(AdapterMatch, NamesTheDevicesThePortWouldDrive) {
    const MatchCase& c = GetParam();
    std::optional<DeviceDescription> description;
    if (c.description != nullptr) description = ReadDeviceDescription(c.description);
    EXPECT_EQ(MayBeTheAdapter(description, c.device), c.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, AdapterMatch,
    ::testing::Values(
        // Without a description: FTDI's standard ids only.
        MatchCase{nullptr, Board, true}, MatchCase{nullptr, {0x0403, 0x6014, 2, 3, {}}, true},
        MatchCase{nullptr, {0x0403, 0x6002, 1, 7, {}}, false},
        MatchCase{nullptr, {0x046d, 0xc52b, 1, 7, {}}, false},
        // By serial number: the ids and the serial number exactly.
        MatchCase{"s:0x0403:0x6001:A50285BI", Board, true},
        MatchCase{"s:0x0403:0x6001:A50285BI", {0x0403, 0x6001, 1, 8, "FTGPS001"}, false},
        MatchCase{"s:0x0403:0x6001:a50285bi", Board, false},
        MatchCase{"s:0x0403:0x6001:A50285BI", {0x0403, 0x6001, 1, 7, {}}, false},
        MatchCase{"s:0x0403:0x6010:A50285BI", Board, false},
        // By place: the FTDI chip there, never another device.
        MatchCase{"d:1/7", Board, true}, MatchCase{"d:1/8", Board, false},
        MatchCase{"d:2/7", Board, false}, MatchCase{"d:1/7", {0x046d, 0xc52b, 1, 7, {}}, false},
        // By ids and index: any device with the ids may change which one is the index-th.
        MatchCase{"i:0x0403:0x6001:1", Board, true},
        MatchCase{"i:0x0403:0x6001", {0x0403, 0x6001, 3, 2, "FTGPS001"}, true},
        MatchCase{"i:0x0403:0x6010", Board, false}, MatchCase{"i:0403:6001", Board, false},
        MatchCase{"i:0:0", {0, 0, 1, 7, {}}, false}));

}  // namespace
}  // namespace mirelkan
