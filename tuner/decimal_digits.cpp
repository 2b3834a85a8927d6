/*
 * Splits signs from numbers and reads digit runs under a limit, for the parsing of frequencies.
 */
#include "tuner/decimal_digits.h"

namespace mirelkan {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

SignedText SplitSign(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        return {text.front() == '-', text.substr(1)};
    return {false, text};
}

std::optional<std::int64_t> DecimalValue(std::string_view digits, std::int64_t limit) {
    if (digits.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        if (!IsDecimalDigit(c)) return std::nullopt;
        // With the limit 2147483648, value is at most 21474836489 here before the check below
        // stops it.
        value = value * 10 + (c - '0');
        if (value > limit) return std::nullopt;
    }
    return value;
}

}  // namespace mirelkan
