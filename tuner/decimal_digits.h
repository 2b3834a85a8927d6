#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mirelkan {

bool IsDecimalDigit(char c);

// A number's optional leading "+" or "-", split from what follows it.
struct SignedText {
    bool negative;
    std::string_view unsigned_text;
};
SignedText SplitSign(std::string_view text);

// The value of a run of decimal digits; nothing when the run is empty, holds anything but
// digits, or comes to more than limit. Never overflows, however long the run.
std::optional<std::int64_t> DecimalValue(std::string_view digits, std::int64_t limit);

}  // namespace mirelkan
