#include "radio/megahertz.h"

namespace mirelkan {

namespace {

constexpr int HertzDigits = 6;  // a megahertz has six decimal places of hertz
constexpr std::int64_t MegahertzLimit = 1'000'000;

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::int64_t> HertzFromMegahertz(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::string_view whole = text.substr(0, text.find('.'));
    std::string_view fraction;
    if (whole.size() < text.size()) {
        fraction = text.substr(whole.size() + 1);
        if (fraction.empty()) return std::nullopt;
    }
    if (whole.empty()) return std::nullopt;

    std::int64_t megahertz = 0;
    for (char c : whole) {
        if (!IsDecimalDigit(c)) return std::nullopt;
        megahertz = megahertz * 10 + (c - '0');
        if (megahertz >= MegahertzLimit) return std::nullopt;
    }
    std::int64_t hertz = megahertz;
    for (std::size_t place = 0; place < fraction.size(); ++place) {
        if (!IsDecimalDigit(fraction[place])) return std::nullopt;
        if (place >= HertzDigits && fraction[place] != '0') return std::nullopt;
    }
    for (std::size_t place = 0; place < HertzDigits; ++place)
        hertz = hertz * 10 + (place < fraction.size() ? fraction[place] - '0' : 0);
    return negative ? -hertz : hertz;
}

}  // namespace mirelkan
