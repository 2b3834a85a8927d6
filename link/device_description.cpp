/*
 * Reads a description by its first letter into a bus position or USB ids, and keeps the text
 * beside the result. The reader of ids moves along the C string with an end pointer, and the
 * character found there decides what may follow. Unreadable throws and never returns, so the code
 * after each check can rely on the value being present.
 */
#include "link/device_description.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace mirelkan {

namespace {

[[noreturn]] void Unreadable(const std::string& text) {
    throw DeviceDescriptionError(
        "'" + text +
        "' is not a device description libftdi can read: d:<bus>/<device>, "
        "i:<vendor>:<product>[:<index>] or s:<vendor>:<product>:<serial>, as in "
        "s:0x0403:0x6001:A50285BI");
}

// strtoul with base 0, as libftdi calls it, truncated to unsigned int as libftdi stores it.
// Null when nothing was read or the number overflowed.
std::optional<unsigned int> Number(const char* start, const char** end) {
    errno = 0;
    char* stop = nullptr;
    const unsigned long value = std::strtoul(start, &stop, 0);
    *end = stop;
    if (stop == start || errno != 0) return std::nullopt;
    // Where unsigned long has 64 bits, 0x100000001 becomes 1 here instead of being refused.
    return static_cast<unsigned int>(value);
}

BusPosition ReadBusPosition(const char* rest, const std::string& text) {
    unsigned int bus = 0;
    unsigned int device = 0;
    // Text after the second number is accepted: "3/7x" gives bus 3 and device 7.
    if (std::sscanf(rest, "%u/%u", &bus, &device) != 2) Unreadable(text);
    return {bus, device};
}

UsbIds ReadUsbIds(char form, const char* rest, const std::string& text) {
    const char* end = nullptr;
    const std::optional<unsigned int> vendor = Number(rest, &end);
    if (!vendor || *end != ':') Unreadable(text);
    const std::optional<unsigned int> product = Number(end + 1, &end);
    if (!product) Unreadable(text);
    UsbIds ids{*vendor, *product};
    // The index may be left out: "i:0x0403:0x6001" keeps 0, while "i:0x0403:0x6001:1" sets 1.
    if (form == 'i' && *end != '\0') {
        if (*end != ':') Unreadable(text);
        const std::optional<unsigned int> index = Number(end + 1, &end);
        if (!index || *end != '\0') Unreadable(text);
        ids.index = *index;
    }
    if (form == 's') {
        if (*end != ':') Unreadable(text);
        // The rest of the description is the serial number, whatever it holds.
        ids.serial = std::string(end + 1);
    }
    return ids;
}

}  // namespace

DeviceDescription ReadDeviceDescription(const std::string& text) {
    const char* description = text.c_str();
    // Empty text is refused before the second character is looked at, and past this check
    // description + 2 is at worst the closing NUL.
    if (description[0] == '\0' || description[1] != ':') Unreadable(text);
    switch (description[0]) {
        case 'd':
            return {text, ReadBusPosition(description + 2, text)};
        case 'i':
        case 's':
            return {text, ReadUsbIds(description[0], description + 2, text)};
        default:
            Unreadable(text);
    }
}

}  // namespace mirelkan
