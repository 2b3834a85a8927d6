/*
 * Feeds texts to ReadDeviceDescription and checks the result: a bus position or a set of USB ids
 * for readable texts, a DeviceDescriptionError for the rest. One table pairs accepted texts with
 * expected values, a list holds the rejected ones, and a last test fixes the error's full wording.
 */
#include "link/device_description.h"

#include <gtest/gtest.h>

#include <ostream>

namespace mirelkan {

// Both printers stand in the namespace of the types they print, outside the test's own, because
// gtest finds them by argument-dependent lookup.
void PrintTo(const BusPosition& position, std::ostream* out) {
    *out << "d:" << position.bus << '/' << position.device;
}

void PrintTo(const UsbIds& ids, std::ostream* out) {
    *out << ids.vendor << ':' << ids.product << " #" << ids.index;
    // An empty serial number still prints as "", which tells it apart from none in a failure
    // message.
    if (ids.serial) *out << " serial \"" << *ids.serial << '"';
}

namespace testing {
namespace {

struct Readable {
    std::string text;
    std::variant<BusPosition, UsbIds> names;
};

// Read as libftdi's ftdi_usb_open_string reads them, quirks included: a bus position is
// sscanf's "%u/%u", which skips blanks and ignores what follows; ids are strtoul's with base 0.
TEST(DeviceDescription, ReadsLibftdisThreeForms) {
    // Numbers keep their full value: 0x10403 is not cut to 16 bits, and octal 0403 is 259, not
    // 1027. An index left out is 0, and a serial number takes everything after the third colon,
    // further colons included.
    const Readable cases[] = {
        {"d:1/2", BusPosition{1, 2}},
        {"d:001/012", BusPosition{1, 12}},
        {"d: 3/ 4", BusPosition{3, 4}},
        {"d:1/2/3", BusPosition{1, 2}},
        {"i:0x0403:0x6001", UsbIds{0x0403, 0x6001}},
        {"i:0x0403:0x6001:2", UsbIds{0x0403, 0x6001, 2}},
        {"i:0x403:0x6001:0x10", UsbIds{0x0403, 0x6001, 16}},
        {"i:1027:24577", UsbIds{0x0403, 0x6001}},
        // A leading 0 is octal to strtoul: this is not 0403:6001.
        {"i:0403:6001", UsbIds{0403, 6001}},
        {"i:0x10403:0x6001", UsbIds{0x10403, 0x6001}},
        {"s:0x0403:0x6001:A50285BI", UsbIds{0x0403, 0x6001, 0, "A50285BI"}},
        {"s:0x0403:0x6001:", UsbIds{0x0403, 0x6001, 0, ""}},
        {"s:0x0403:0x6001:a:b c", UsbIds{0x0403, 0x6001, 0, "a:b c"}},
    };
    for (const Readable& readable : cases) {
        SCOPED_TRACE(readable.text);
        const DeviceDescription description = ReadDeviceDescription(readable.text);
        EXPECT_EQ(description.text, readable.text);
        // Comparing variants also compares which alternative is held, so a bus position never
        // equals ids.
        EXPECT_EQ(description.names, readable.names);
    }
}

// A number too large for strtoul is refused, not clamped. A serial form without its last colon
// fails too, though one with the colon and nothing after it is readable.
TEST(DeviceDescription, RejectsWhatLibftdiCallsAnIllegalFormat) {
    for (const char* text : {
             "",
             "d",
             "d1/2",
             "D:1/2",
             "x:1/2",
             "0403:6001",
             "d:",
             "d:1",
             "d:1-2",
             "d:/2",
             "d:a/b",
             "i:",
             "i:0x0403",
             "i:0x0403:",
             "i:0x0403;0x6001",
             "i::0x6001",
             "i:0x0403:0x6001x",
             "i:0x0403:0x6001:",
             "i:0x0403:0x6001:1x",
             "i:0x0403:0x6001:1:2",
             "i:99999999999999999999999:0x6001",
             "s:0x0403:0x6001",
             "s:0x0403:0x6001x:A50285BI",
             "s:0x0403",
             "s:A50285BI",
         }) {
        EXPECT_THROW(ReadDeviceDescription(text), DeviceDescriptionError) << '"' << text << '"';
    }
}

TEST(DeviceDescription, TheMessageNamesTheTextAndTheFormsThatWork) {
    try {
        ReadDeviceDescription("A50285BI");
        // Reached only if nothing was thrown; without it the test would then pass unnoticed.
        FAIL() << "read a serial number alone";
    } catch (const DeviceDescriptionError& error) {
        EXPECT_STREQ(error.what(),
                     "'A50285BI' is not a device description libftdi can read: d:<bus>/<device>, "
                     "i:<vendor>:<product>[:<index>] or s:<vendor>:<product>:<serial>, as in "
                     "s:0x0403:0x6001:A50285BI");
    }
}

}  // namespace
}  // namespace testing
}  // namespace mirelkan
