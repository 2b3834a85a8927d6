// The faceplate the Windows program embeds is the one this panel draws: regenerate it with
// build/release/app/mirelkan-faceplate-sheets win32/faceplate_sheets.png when this fails.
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

}  // namespace
}  // namespace mirelkan::testing
