// Renders the faceplate and its key caps for the Windows program, which draws its native
// controls over them:
//   mirelkan-faceplate-sheets win32/faceplate_sheets.png
// The Windows build embeds the file; a panel test fails while it differs from what this draws.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "panel/faceplate_sheets.h"
#include "panel/panel_fonts.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return EXIT_FAILURE;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    mirelkan::LoadPanelFonts();
    if (!mirelkan::FaceplateSheets().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
