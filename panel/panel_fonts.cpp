#include "panel/panel_fonts.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <stdexcept>

namespace mirelkan {

namespace {

const char* const DisplayFamily = "OSP-DIN";
const char* const ReadoutFamily = "Liberation Sans";

// The faces are stored uncompressed, so the font engines read them where the program is mapped
// instead of from copies on the heap.
void AddEmbeddedFont(const QString& resource) {
    if (QFontDatabase::addApplicationFontFromData(QResource(resource).uncompressedData()) < 0)
        throw std::runtime_error("Cannot load the font " + resource.toStdString());
}

}  // namespace

void LoadPanelFonts() {
    // The display face has one weight, so bold is drawn by emboldening its outlines. Qt stops
    // doing that at 64 px, the size of the preset keys' captions (and, on a high-dpi screen, of
    // every larger caption), which would leave those captions thin.
    qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
    // The panel draws only with its own faces, so the system's font set-up (dozens of rule files
    // and every installed face) is left unread: an empty configuration, made current before Qt
    // first asks for one, costs nothing to start.
    FcConfig* empty = FcConfigCreate();
    FcConfigSetCurrent(empty);
    FcConfigDestroy(empty);
    AddEmbeddedFont(QStringLiteral(":/fonts/OSP-DIN.ttf"));
    AddEmbeddedFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    // Dialogs and tooltips, which would ask for the desktop's face, get the readout face at the
    // desktop's size.
    QFont standard = QApplication::font();
    standard.setFamilies({ReadoutFamily});
    QApplication::setFont(standard);
}

QFont DisplayFont(int pixelSize) {
    QFont font(DisplayFamily);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    // Set, so that the readouts' hinting is not inherited from the window: hinted, this face
    // widens by a pixel a glyph and the step keys' captions no longer fit.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont ReadoutFont(int pixelSize) {
    QFont font(ReadoutFamily);
    font.setPixelSize(pixelSize);
    // Whole-pixel glyph advances: 24 digits of a control word then fit the word readout.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace mirelkan
