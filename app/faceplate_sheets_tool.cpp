// Renders the faceplate and its key caps for the Windows program, which draws its native
// controls over them:
//   mirelkan-faceplate-sheets win32/faceplate_sheets.png
//   mirelkan-faceplate-sheets --night win32/faceplate_night_sheets.png
// The Windows build embeds the files; a panel test fails while they differ from what this draws.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "panel/faceplate_sheets.h"
#include "panel/panel_fonts.h"

int main(int argc, char** argv) {
    const bool night = argc == 3 && std::strcmp(argv[1], "--night") == 0;
    if (argc != 2 && !night) {
        std::fprintf(stderr, "usage: %s [--night] OUTPUT.png\n", argv[0]);
        return EXIT_FAILURE;
    }
    const char* output = argv[argc - 1];
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    mirelkan::LoadPanelFonts();
    const auto face = night ? mirelkan::PanelFace::Night : mirelkan::PanelFace::Day;
    if (!mirelkan::FaceplateSheets(face).save(QString::fromLocal8Bit(output), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", output);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
