// The panel tests share one application object with the panel's faces loaded, on the offscreen
// platform unless another is asked for.

#include <gtest/gtest.h>

#include <QApplication>

#include "panel/panel_fonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    mirelkan::LoadPanelFonts();
    return RUN_ALL_TESTS();
}
