#pragma once

#include <QImage>
#include <QtGlobal>
#include <span>
#include <vector>

namespace mirelkan {

// An opaque picture kept as runs of one colour along each row, a run to a 32-bit word: its length
// (1 to 255) in the top byte, its colour in the others. The faceplate's rows are mostly long
// runs, so this keeps it in a sixth of its pixels' size and is laid out again with fills alone.
std::vector<quint32> ColourRunsOf(const QImage& picture);

class ColourRuns {
public:
    // runs: as ColourRunsOf made them, for a picture this wide; kept, not copied.
    ColourRuns(std::span<const quint32> runs, int width);

    int Height() const { return static_cast<int>(rowStarts_.size()) - 1; }
    // Lays the picture's rows from first on out into the image's rows (QImage::Format_RGB32,
    // as wide as the picture), as many as it has.
    void Fill(QImage& rows, int first) const;

private:
    std::span<const quint32> runs_;
    std::vector<std::size_t> rowStarts_;
};

}  // namespace mirelkan
