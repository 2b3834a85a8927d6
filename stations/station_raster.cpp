/*
 * Turns frequencies as files write them into whole hertz and puts them on the raster, in integer
 * arithmetic throughout. AddListed takes hertz already parsed, rounds them with OnRaster, and then
 * either stores the station or notes why it was passed over.
 */
#include "stations/station_raster.h"

#include <algorithm>

#include "memory/station_name.h"
#include "stations/text_lines.h"

namespace mirelkan {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::int64_t> ListedHertz(std::string_view megahertz) {
    const std::string_view text = Trimmed(megahertz);
    std::size_t at = 0;
    std::int64_t whole = 0;
    std::size_t wholeDigits = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at, ++wholeDigits) {
        // A seventh digit before the point is refused, leading zeros counted, which keeps the
        // result far within 64 bits.
        if (wholeDigits == 6) return std::nullopt;
        whole = whole * 10 + (text[at] - '0');
    }
    std::int64_t fraction = 0;
    std::size_t fractionDigits = 0;
    if (at < text.size() && text[at] == '.') {
        for (++at; at < text.size() && IsDigit(text[at]); ++at, ++fractionDigits)
            if (fractionDigits < 6) fraction = fraction * 10 + (text[at] - '0');
    }
    if (at != text.size() || wholeDigits + fractionDigits == 0) return std::nullopt;
    // "89.6252" leaves 6252 after four digits; two more tens make 625200, so the answer is
    // 89,625,200.
    for (std::size_t digits = std::min<std::size_t>(fractionDigits, 6); digits < 6; ++digits)
        fraction *= 10;
    return whole * 1'000'000 + fraction;
}

std::int64_t OnRaster(std::int64_t hertz) {
    const std::int64_t channel = (hertz + 50'000) / 100'000 * 100'000;
    // 89,625,200 lies 25,200 from 89.6 MHz and becomes it; 93,050,000 lies 50,000 from 93.1 MHz
    // and falls through to the 50 kHz step.
    const std::int64_t off = hertz > channel ? hertz - channel : channel - hertz;
    if (off <= ChannelTolerance) return channel;
    return (hertz + 25'000) / 50'000 * 50'000;
}

std::string MegahertzText(std::int64_t hertz) {
    // The added million keeps the leading zeros: 50,000 becomes 1050000, then "050000", then "05".
    std::string fraction = std::to_string(hertz % 1'000'000 + 1'000'000).substr(1);
    while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
    return std::to_string(hertz / 1'000'000) + "." + fraction;
}

void AddListed(StationList& list, int key, std::int64_t hertz, std::string_view name,
               const std::string& where) {
    const std::int64_t station = OnRaster(hertz);
    // Tested after rounding, so 63.98 MHz counts as 64.0 and is kept; the message gives the
    // frequency as listed.
    if (station < LowestStation || station > HighestStation) {
        list.skipped.push_back(where + ": " + MegahertzText(hertz) + " MHz is outside " +
                               MegahertzText(LowestStation) + " to " +
                               MegahertzText(HighestStation) + " MHz: skipped");
        return;
    }
    list.stations.push_back({key, static_cast<std::int32_t>(station), StationName(name)});
}

}  // namespace mirelkan
