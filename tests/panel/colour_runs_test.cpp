#include "panel/colour_runs.h"

#include <gtest/gtest.h>

namespace mirelkan::testing {
namespace {

// Rows of one colour longer than a run may be, rows whose every pixel differs, and rows laid out
// into a band that reaches past the picture's last row.
TEST(ColourRuns, LayOutThePictureTheyWereMadeOf) {
    QImage picture(600, 7, QImage::Format_RGB32);
    picture.fill(QColor(0x12, 0x34, 0x56));
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, 3, qRgb(x % 256, x / 256, 7));
    picture.setPixel(599, 5, qRgb(1, 2, 3));
    const std::vector<quint32> runs = ColourRunsOf(picture);
    EXPECT_LT(runs.size(), 620u);

    const ColourRuns kept(runs, picture.width());
    ASSERT_EQ(kept.Height(), 7);
    QImage band(picture.width(), 4, QImage::Format_RGB32);
    for (int first = 0; first < kept.Height(); first += band.height()) {
        kept.Fill(band, first);
        const int rows = std::min(band.height(), kept.Height() - first);
        EXPECT_EQ(band.copy(0, 0, band.width(), rows), picture.copy(0, first, band.width(), rows))
            << "rows from " << first;
    }
}

}  // namespace
}  // namespace mirelkan::testing
