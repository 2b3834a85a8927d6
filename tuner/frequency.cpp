/*
 * Turns frequencies into the numbers and texts the tuner shows, stores and sends, and reads them
 * back from text. ParseInteger skips blanks and picks the hex or the decimal reader by prefix;
 * ReadFrequency reports a failure as nothing, and FrequencyFromText builds on it and throws
 * instead.
 */
#include "tuner/frequency.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "tuner/conversion_error.h"
#include "tuner/decimal_digits.h"

namespace mirelkan {

namespace {

constexpr std::int64_t Int32Min = INT32_MIN;
constexpr std::int64_t Int32Max = INT32_MAX;

int HexDigitValue(char c) {
    if (IsDecimalDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Digits after a hex prefix: the 32-bit pattern, read as signed.
bool ParseHex(std::string_view digits, Frequency& value) {
    if (digits.empty()) return false;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (char c : digits) {
        int digit = HexDigitValue(c);
        if (digit < 0) return false;
        // Leading zeros do not count towards the eight digits, so "$0000000001" is 1, while
        // "$FFFFFFFF" fills the pattern and reads as -1.
        if (significant > 0 || digit != 0) ++significant;
        if (significant > 8) return false;
        pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
    }
    value = static_cast<Frequency>(pattern);
    return true;
}

bool ParseDecimal(std::string_view text, Frequency& value) {
    const auto [negative, digits] = SplitSign(text);
    // The limit is one above Int32Max so that "-2147483648" gets through; the range check below
    // then turns away "+2147483648".
    const std::optional<std::int64_t> magnitude = DecimalValue(digits, Int32Max + 1);
    if (!magnitude) return false;
    const std::int64_t signedValue = negative ? -*magnitude : *magnitude;
    if (signedValue < Int32Min || signedValue > Int32Max) return false;
    value = static_cast<Frequency>(signedValue);
    return true;
}

bool ParseInteger(std::string_view text, Frequency& value) {
    // For an empty or all-blank text the search gives npos, which min cuts to the text's size; the
    // empty rest then fails in ParseDecimal.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return ParseHex(text.substr(1), value);
    if (text.starts_with("0x") || text.starts_with("0X")) return ParseHex(text.substr(2), value);
    return ParseDecimal(text, value);
}

}  // namespace

Frequency WrappingAdd(Frequency a, std::int32_t b) {
    // Unsigned sums wrap by definition, where a signed overflow would be undefined.
    return static_cast<Frequency>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

Frequency WrappingSub(Frequency a, std::int32_t b) {
    return static_cast<Frequency>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t WholeMhz(Frequency frequency) { return WrappingSub(frequency, IfOffset) / 1'000'000; }

// Takes the whole megahertz off the count of tenths: 115 750 000 less the offset is 105 050 000,
// so 1050 tenths less 105 * 10 leaves 0, the rest being cut off, not rounded.
std::int32_t TenthMhz(Frequency frequency) {
    return WrappingSub(frequency, IfOffset) / 100'000 - WholeMhz(frequency) * 10;
}

std::int32_t Divider(Frequency frequency) { return frequency / ChannelStep; }

std::string DisplayText(Frequency frequency) {
    return "FM " + std::to_string(WholeMhz(frequency)) + "." + std::to_string(TenthMhz(frequency));
}

std::string RawText(Frequency frequency) { return std::to_string(frequency); }

Frequency FrequencyFromText(std::string_view text) {
    if (const std::optional<Frequency> value = ReadFrequency(text)) return *value;
    throw ConversionError(std::string(text));
}

std::optional<Frequency> ReadFrequency(std::string_view text) {
    Frequency value = 0;
    if (!ParseInteger(text, value)) return std::nullopt;
    return value;
}

}  // namespace mirelkan
