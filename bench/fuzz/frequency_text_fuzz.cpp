// libFuzzer target: the conversion of a stored text to a frequency, against a model of the forms
// it accepts written here apart from it. Any difference in acceptance, value or message is
// printed as a line starting "mismatch:" and aborts the run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "tuner/conversion_error.h"
#include "tuner/frequency.h"

namespace {

bool AllOf(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == std::string_view::npos;
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// "$", "x", "X", "0x" or "0X", then at most eight significant hex digits: a 32-bit pattern.
std::optional<std::int32_t> HexValue(std::string_view digits) {
    if (digits.empty() || !AllOf(digits, "0123456789abcdefABCDEF")) return std::nullopt;
    const std::string_view significant = WithoutLeadingZeros(digits);
    if (significant.size() > 8) return std::nullopt;
    const auto pattern =
        static_cast<std::uint32_t>(std::strtoul(std::string(significant).c_str(), nullptr, 16));
    return static_cast<std::int32_t>(pattern);
}

// An optional sign, then decimal digits within 32 bits, compared as texts of the same length.
std::optional<std::int32_t> DecimalValue(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (text.starts_with('+') || negative) text.remove_prefix(1);
    if (text.empty() || !AllOf(text, "0123456789")) return std::nullopt;
    const std::string_view magnitude = WithoutLeadingZeros(text);
    const std::string_view largest = negative ? "2147483648" : "2147483647";
    if (magnitude.size() > largest.size() ||
        (magnitude.size() == largest.size() && magnitude > largest))
        return std::nullopt;
    const long long value = magnitude.empty() ? 0 : std::stoll(std::string(magnitude));
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::optional<std::int32_t> ModelValue(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"})
        if (text.starts_with(prefix)) return HexValue(text.substr(prefix.size()));
    return DecimalValue(text);
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            escaped += static_cast<char>(c);
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            escaped += code;
        }
    }
    return escaped;
}

[[noreturn]] void Mismatch(std::string_view text, const std::string& expected,
                           const std::string& got) {
    std::fprintf(stderr, "mismatch: \"%s\": expected %s, got %s\n", Escaped(text).c_str(),
                 Escaped(expected).c_str(), Escaped(got).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = ModelValue(text);
    std::string message = "'" + std::string(text) + "' is not a valid integer value";
    // What an exception says is a C string: it ends at a NUL. (A loaded text holds none.)
    message.resize(std::min(message.size(), message.find('\0')));
    try {
        const mirelkan::Frequency value = mirelkan::FrequencyFromText(text);
        if (!expected) Mismatch(text, "the error \"" + message + "\"", std::to_string(value));
        if (value != *expected) Mismatch(text, std::to_string(*expected), std::to_string(value));
    } catch (const mirelkan::ConversionError& error) {
        if (expected) Mismatch(text, std::to_string(*expected), error.what());
        if (error.what() != message) Mismatch(text, message, error.what());
    }
    return 0;
}
