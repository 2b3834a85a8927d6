// The panel tests share one application object with the panel's faces loaded, on the offscreen
// platform unless another is asked for. MIRELKAN_XVFB_SCREEN ("800x480") asks for a real X
// server instead: an Xvfb of the tests' own, without a window manager, stopped at the end.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <optional>

#include "panel/panel_fonts.h"
#include "tests/panel/xvfb_server.h"

#ifdef __SANITIZE_ADDRESS__
// Qt's xcb platform reaches the session bus through libdbus, which keeps a block of its own to
// the end of the process: not a leak of ours, and the tests on an Xvfb would all fail on it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::optional<mirelkan::testing::XvfbServer> xvfb;
    const QByteArray screen = qgetenv("MIRELKAN_XVFB_SCREEN");
    if (!screen.isEmpty() && !GTEST_FLAG_GET(list_tests)) {
        xvfb.emplace(screen.toStdString());
        if (!xvfb->Running()) {
            std::fprintf(stderr,
                         "Xvfb did not start. On Debian: apt-get install xvfb "
                         "(scripts/install-deps does it).\n");
            return 1;
        }
        qputenv("DISPLAY", QByteArray::fromStdString(xvfb->Display()));
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int status;
    {
        QApplication application(argc, argv);
        mirelkan::LoadPanelFonts();
        status = RUN_ALL_TESTS();
    }
    return status;
}
