#pragma once

#include <QImage>
#include <QtGlobal>
#include <span>
#include <vector>

namespace mirelkan {

// An opaque picture kept as runs of one colour along each row, a run to 16 bits: its colour's
// place in the picture's palette in the top 11 bits, its length less one (1 to 32 pixels) in the
// others. The faceplate's rows are mostly runs, of some 1300 colours, so this keeps it in a
// thirteenth of its pixels' size and is laid out again with fills alone.
struct ColourRunsPicture {
    std::vector<quint32> palette;  // opaque colours, QImage::Format_RGB32
    std::vector<quint16> runs;
};

inline constexpr int LongestColourRun = 32;
inline constexpr std::size_t MostColoursInRuns = 2048;

// Throws std::length_error for a picture of more than MostColoursInRuns colours.
ColourRunsPicture ColourRunsOf(const QImage& picture);

class ColourRuns {
public:
    // palette and runs: as ColourRunsOf made them, for a picture this wide; kept, not copied.
    ColourRuns(std::span<const quint32> palette, std::span<const quint16> runs, int width);

    int Height() const { return static_cast<int>(rowStarts_.size()) - 1; }
    // Lays the picture's rows from first on out into the image's rows (QImage::Format_RGB32,
    // as wide as the picture), as many as it has.
    void Fill(QImage& rows, int first) const;

private:
    std::span<const quint32> palette_;
    std::span<const quint16> runs_;
    std::vector<std::size_t> rowStarts_;
};

}  // namespace mirelkan
