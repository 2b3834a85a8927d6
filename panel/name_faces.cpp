#include "panel/name_faces.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QStringList>
#include <memory>

#include "panel/panel_fonts.h"

namespace mirelkan {

namespace {

// The system's font set-up, read the first time a name needs it. The panel's own set-up stays the
// empty one: the other texts never need the system's faces.
FcConfig* SystemFonts() {
    static const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(),
                                                                       FcConfigDestroy);
    return config.get();
}

// The file of the system's face that has the most of these characters; empty when none has any.
QString SystemFaceFile(const QList<uint>& characters) {
    FcConfig* config = SystemFonts();
    if (config == nullptr) return {};
    FcCharSet* wanted = FcCharSetCreate();
    for (uint character : characters) FcCharSetAddChar(wanted, character);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* faces = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    QString file;
    FcChar32 best = 0;
    for (int at = 0; faces != nullptr && at < faces->nfont; ++at) {
        FcCharSet* has = nullptr;
        FcChar8* path = nullptr;
        if (FcPatternGetCharSet(faces->fonts[at], FC_CHARSET, 0, &has) != FcResultMatch ||
            FcPatternGetString(faces->fonts[at], FC_FILE, 0, &path) != FcResultMatch)
            continue;
        FcCharSet* common = FcCharSetIntersect(wanted, has);
        const FcChar32 count = FcCharSetCount(common);
        FcCharSetDestroy(common);
        if (count > best) {
            best = count;
            file = QString::fromUtf8(reinterpret_cast<const char*>(path));
        }
    }
    if (faces != nullptr) FcFontSetDestroy(faces);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(wanted);
    return file;
}

// The families of the face in the file, loaded the first time it is asked for.
QStringList LoadedFamilies(const QString& file) {
    static QHash<QString, QStringList> loaded;
    if (!loaded.contains(file))
        loaded.insert(
            file, QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file)));
    return loaded.value(file);
}

}  // namespace

QFont NameFont(const QString& name, int pixelSize) {
    QFont font = ReadoutFont(pixelSize);
    const QRawFont readout = QRawFont::fromFont(font);
    QList<uint> lacking;
    for (uint character : name.toUcs4())
        if (!readout.supportsCharacter(character)) lacking.append(character);
    if (lacking.isEmpty()) return font;
    const QString file = SystemFaceFile(lacking);
    if (file.isEmpty()) return font;
    font.setFamilies(QStringList(font.family()) + LoadedFamilies(file));
    return font;
}

}  // namespace mirelkan
