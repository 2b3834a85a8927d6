/*
 * Packs a picture into palette places and run lengths, and lays chosen rows out again.
 * ColourRunsOf ends each run at its row's end at the latest; the ColourRuns constructor relies on
 * this when it adds up lengths to find where rows start. Fill uses those starts to reach a row
 * without decoding the ones above it.
 */
#include "panel/colour_runs.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace mirelkan {

namespace {

constexpr int PlaceShift = 5;
constexpr quint16 LengthMask = (1 << PlaceShift) - 1;
constexpr quint32 OpaqueColour = 0xFF000000;

static_assert(LongestColourRun == LengthMask + 1);
static_assert(MostColoursInRuns == 1u << (16 - PlaceShift));

int LengthOf(quint16 run) { return (run & LengthMask) + 1; }

}  // namespace

ColourRunsPicture ColourRunsOf(const QImage& picture) {
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    ColourRunsPicture kept;
    std::unordered_map<quint32, quint16> places;
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(opaque.constScanLine(y));
        for (int x = 0; x < opaque.width();) {
            // Pixels that differ only in the top byte must compare equal and share one palette
            // place.
            const quint32 colour = row[x] | OpaqueColour;
            int length = 1;
            while (length < LongestColourRun && x + length < opaque.width() &&
                   (row[x + length] | OpaqueColour) == colour)
                ++length;
            auto [place, added] = places.try_emplace(colour, kept.palette.size());
            if (added) {
                // Checked before the colour is added: place 2048 would not fit in 11 bits.
                if (kept.palette.size() == MostColoursInRuns)
                    throw std::length_error("a picture of more than " +
                                            std::to_string(MostColoursInRuns) +
                                            " colours cannot be kept as colour runs");
                kept.palette.push_back(colour);
            }
            // Place 3 with length 5 gives 3 * 32 + 4 = 100, which Fill reads back as 100 >> 5 = 3
            // and (100 & 31) + 1 = 5.
            kept.runs.push_back(static_cast<quint16>(place->second << PlaceShift | (length - 1)));
            x += length;
        }
    }
    return kept;
}

ColourRuns::ColourRuns(std::span<const quint32> palette, std::span<const quint16> runs, int width)
    : palette_(palette), runs_(runs) {
    int filled = 0;
    rowStarts_.push_back(0);
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        filled += LengthOf(runs_[run]);
        if (filled < width) continue;
        // At width 40, runs of 32 and 8 complete a row, so the next starts at run 2; the final
        // entry marks the last row's end.
        rowStarts_.push_back(run + 1);
        filled = 0;
    }
}

void ColourRuns::Fill(QImage& rows, int first) const {
    const int last = std::min(Height(), first + rows.height());
    for (int y = first; y < last; ++y) {
        auto* pixel = reinterpret_cast<quint32*>(rows.scanLine(y - first));
        for (std::size_t run = rowStarts_[y]; run < rowStarts_[y + 1]; ++run)
            pixel = std::fill_n(pixel, LengthOf(runs_[run]), palette_[runs_[run] >> PlaceShift]);
    }
}

}  // namespace mirelkan
