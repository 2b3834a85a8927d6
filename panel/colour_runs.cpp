#include "panel/colour_runs.h"

#include <algorithm>

namespace mirelkan {

namespace {

constexpr int LengthShift = 24;
constexpr quint32 LongestRun = 0xFF;
constexpr quint32 OpaqueColour = 0xFF000000;

}  // namespace

std::vector<quint32> ColourRunsOf(const QImage& picture) {
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<quint32> runs;
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(opaque.constScanLine(y));
        for (int x = 0; x < opaque.width();) {
            const quint32 colour = row[x] & ~OpaqueColour;
            quint32 length = 1;
            while (length < LongestRun && x + static_cast<int>(length) < opaque.width() &&
                   (row[x + length] & ~OpaqueColour) == colour)
                ++length;
            runs.push_back(length << LengthShift | colour);
            x += static_cast<int>(length);
        }
    }
    return runs;
}

ColourRuns::ColourRuns(std::span<const quint32> runs, int width) : runs_(runs) {
    int filled = 0;
    rowStarts_.push_back(0);
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        filled += static_cast<int>(runs_[run] >> LengthShift);
        if (filled < width) continue;
        rowStarts_.push_back(run + 1);
        filled = 0;
    }
}

void ColourRuns::Fill(QImage& rows, int first) const {
    const int last = std::min(Height(), first + rows.height());
    for (int y = first; y < last; ++y) {
        auto* pixel = reinterpret_cast<quint32*>(rows.scanLine(y - first));
        for (std::size_t run = rowStarts_[y]; run < rowStarts_[y + 1]; ++run)
            pixel = std::fill_n(pixel, runs_[run] >> LengthShift, runs_[run] | OpaqueColour);
    }
}

}  // namespace mirelkan
