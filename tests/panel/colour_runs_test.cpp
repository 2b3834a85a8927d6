#include "panel/colour_runs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mirelkan::testing {
namespace {

QImage LaidOut(const ColourRunsPicture& kept, int width, int height) {
    const ColourRuns runs(kept.palette, kept.runs, width);
    EXPECT_EQ(runs.Height(), height);
    QImage picture(width, runs.Height(), QImage::Format_RGB32);
    runs.Fill(picture, 0);
    return picture;
}

// Rows of one colour longer than a run may be, rows whose every pixel differs, and rows laid out
// into a band that reaches past the picture's last row.
TEST(ColourRuns, LayOutThePictureTheyWereMadeOf) {
    QImage picture(600, 7, QImage::Format_RGB32);
    picture.fill(QColor(0x12, 0x34, 0x56));
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, 3, qRgb(x % 256, x / 256, 7));
    picture.setPixel(599, 5, qRgb(1, 2, 3));
    const ColourRunsPicture runs = ColourRunsOf(picture);
    EXPECT_LT(runs.runs.size(), 600u + 6 * (600 / LongestColourRun + 2));
    EXPECT_EQ(runs.palette.size(), 602u);

    const ColourRuns kept(runs.palette, runs.runs, picture.width());
    ASSERT_EQ(kept.Height(), 7);
    QImage band(picture.width(), 4, QImage::Format_RGB32);
    for (int first = 0; first < kept.Height(); first += band.height()) {
        kept.Fill(band, first);
        const int rows = std::min(band.height(), kept.Height() - first);
        EXPECT_EQ(band.copy(0, 0, band.width(), rows), picture.copy(0, first, band.width(), rows))
            << "rows from " << first;
    }
}

// A run as long as its length field holds, one pixel longer, and a row of one colour that ends
// one pixel past a whole number of the longest runs.
TEST(ColourRuns, RunsAtTheLongestTheyMayBe) {
    for (const int width : {LongestColourRun, LongestColourRun + 1, 3 * LongestColourRun + 1}) {
        QImage picture(width, 2, QImage::Format_RGB32);
        picture.fill(qRgb(9, 8, 7));
        picture.setPixel(width - 1, 1, qRgb(1, 1, 1));
        EXPECT_EQ(LaidOut(ColourRunsOf(picture), width, 2), picture) << width << " wide";
    }
}

// Each pixel its own colour: as many as the palette holds are laid out as they were, one more
// stops the picture from being kept at all.
TEST(ColourRuns, AsManyColoursAsThePaletteHoldsAndNoMore) {
    QImage picture(static_cast<int>(MostColoursInRuns), 2, QImage::Format_RGB32);
    for (int x = 0; x < picture.width(); ++x) {
        picture.setPixel(x, 0, qRgb(x % 256, x / 256, 0));
        picture.setPixel(x, 1, qRgb(x % 256, x / 256, 0));
    }
    const ColourRunsPicture kept = ColourRunsOf(picture);
    EXPECT_EQ(kept.palette.size(), MostColoursInRuns);
    EXPECT_EQ(LaidOut(kept, picture.width(), 2), picture);

    picture.setPixel(0, 1, qRgb(0, 0, 1));
    EXPECT_THROW(ColourRunsOf(picture), std::length_error);
}

}  // namespace
}  // namespace mirelkan::testing
