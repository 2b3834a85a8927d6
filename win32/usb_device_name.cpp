/*
 * Finds a USB device's vendor and product ids by searching its interface name once for each tag,
 * so their order and place do not matter; unless both are read, there is no result.
 */
#include "win32/usb_device_name.h"

#include <algorithm>

namespace mirelkan::win32 {

namespace {

// ASCII letters only, so matching does not depend on the locale.
wchar_t Upper(wchar_t letter) { return letter >= L'a' && letter <= L'z' ? letter - 32 : letter; }

std::optional<unsigned int> HexDigit(wchar_t digit) {
    if (digit >= L'0' && digit <= L'9') return digit - L'0';
    if (Upper(digit) >= L'A' && Upper(digit) <= L'F') return Upper(digit) - L'A' + 10;
    return std::nullopt;
}

// The four hexadecimal digits after the first of these words, in any case.
std::optional<unsigned int> IdAfter(std::wstring_view name, std::wstring_view word) {
    const auto same = [](wchar_t a, wchar_t b) { return Upper(a) == Upper(b); };
    // Adding on the left matters: name.size() - word.size() would wrap round for a name shorter
    // than the word.
    for (std::size_t at = 0; at + word.size() <= name.size(); ++at) {
        if (!std::equal(word.begin(), word.end(), name.begin() + at, same)) continue;
        const std::wstring_view digits = name.substr(at + word.size(), 4);
        if (digits.size() < 4) return std::nullopt;
        unsigned int id = 0;
        for (const wchar_t digit : digits) {
            const std::optional<unsigned int> value = HexDigit(digit);
            // A bad digit ends the search; a later occurrence of the word is not tried.
            if (!value) return std::nullopt;
            // For "0403" id runs 0, 4, 64, 1027.
            id = id * 16 + *value;
        }
        return id;
    }
    return std::nullopt;
}

}  // namespace

std::optional<UsbDeviceFacts> UsbDeviceNamed(std::wstring_view name) {
    const std::optional<unsigned int> vendor = IdAfter(name, L"VID_");
    const std::optional<unsigned int> product = IdAfter(name, L"PID_");
    if (!vendor || !product) return std::nullopt;
    return UsbDeviceFacts{*vendor, *product, 0, 0, std::nullopt};
}

}  // namespace mirelkan::win32
