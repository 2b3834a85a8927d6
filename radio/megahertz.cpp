/*
 * Turns decimal megahertz text into hertz using integers alone. The text is split into sign, whole
 * part and fraction; the whole part and up to six decimal places are read separately, then added,
 * with the sign put on last.
 */
#include "radio/megahertz.h"

#include <algorithm>

#include "tuner/decimal_digits.h"

namespace mirelkan {

namespace {

constexpr std::size_t HertzPlaces = 6;  // a megahertz has six decimal places of hertz
constexpr std::int64_t HertzPerMegahertz = 1'000'000;
constexpr std::int64_t MegahertzLimit = 1'000'000;

}  // namespace

std::optional<std::int64_t> HertzFromMegahertz(std::string_view text) {
    const auto [negative, number] = SplitSign(text);
    const std::string_view whole = number.substr(0, number.find('.'));
    std::string_view fraction;
    if (whole.size() < number.size()) {
        fraction = number.substr(whole.size() + 1);
        // A point with no digits after it, as in "87.", is refused.
        if (fraction.empty()) return std::nullopt;
    }
    const std::optional<std::int64_t> megahertz = DecimalValue(whole, MegahertzLimit - 1);
    if (!megahertz) return std::nullopt;

    // Places finer than a hertz may be written, as long as they are zeros.
    const std::string_view places = fraction.substr(0, std::min(fraction.size(), HertzPlaces));
    // Digits after the sixth must have the value 0: "87.5000000" is read, "87.5000001" is not.
    if (places.size() < fraction.size() && !DecimalValue(fraction.substr(HertzPlaces), 0))
        return std::nullopt;
    std::int64_t hertz = 0;
    if (!places.empty()) {
        const std::optional<std::int64_t> written = DecimalValue(places, HertzPerMegahertz - 1);
        if (!written) return std::nullopt;
        hertz = *written;
        // Scales the places written up to hertz: the "5" of "87.5" is multiplied by ten five times
        // to 500 000, and 87 000 000 is added below.
        for (std::size_t place = places.size(); place < HertzPlaces; ++place) hertz *= 10;
    }
    hertz += *megahertz * HertzPerMegahertz;
    // Applied to the sum, so "-0.1" gives -100 000 although its whole part is 0.
    return negative ? -hertz : hertz;
}

}  // namespace mirelkan
