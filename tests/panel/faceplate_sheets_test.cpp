// The faceplate the Windows program embeds is the one this panel draws: regenerate it with
// build/release/app/mirelkan-faceplate-sheets [--night] win32/faceplate_[night_]sheets.png when
// this fails.
#include "panel/faceplate_sheets.h"

#include <gtest/gtest.h>

#include <QImage>

namespace mirelkan::testing {
namespace {

TEST(FaceplateSheets, TheWindowsProgramsPictureIsTheOneThePanelDraws) {
    const QImage kept(QStringLiteral(MIRELKAN_FACEPLATE_SHEETS));
    ASSERT_FALSE(kept.isNull()) << MIRELKAN_FACEPLATE_SHEETS;
    EXPECT_TRUE(kept.convertToFormat(QImage::Format_RGB32) == FaceplateSheets())
        << MIRELKAN_FACEPLATE_SHEETS << " is out of date";
}

TEST(FaceplateSheets, TheWindowsProgramsNightPictureIsTheOneThePanelDrawsAtNight) {
    const QImage kept(QStringLiteral(MIRELKAN_FACEPLATE_NIGHT_SHEETS));
    ASSERT_FALSE(kept.isNull()) << MIRELKAN_FACEPLATE_NIGHT_SHEETS;
    EXPECT_TRUE(kept.convertToFormat(QImage::Format_RGB32) == FaceplateSheets(PanelFace::Night))
        << MIRELKAN_FACEPLATE_NIGHT_SHEETS << " is out of date";
    EXPECT_FALSE(kept.convertToFormat(QImage::Format_RGB32) == FaceplateSheets(PanelFace::Day));
}

}  // namespace
}  // namespace mirelkan::testing
