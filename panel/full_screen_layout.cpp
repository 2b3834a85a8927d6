#include "panel/full_screen_layout.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "front/full_screen_face.h"
#include "panel/full_screen_plate.h"
#include "panel/key_caps.h"
#include "panel/name_faces.h"
#include "panel/plate_layout.h"

namespace mirelkan {

namespace {

using front::FacePlace;

// The pixel size at which the font's capitals and digits stand at least this high.
int PixelSizeFor(QFont font, int inkHeight) {
    font.setPixelSize(100);
    const qreal ink = QFontMetricsF(font).tightBoundingRect("FM 8").height();
    return std::max(1, static_cast<int>(std::ceil(inkHeight * 100 / ink)));
}

// Brought down from that size only should its widest line not fit the room across.
QFont Sized(QFont font, int inkHeight, const QString& widest, int room) {
    font.setPixelSize(PixelSizeFor(font, inkHeight));
    const auto wide = [&] {
        qreal most = 0;
        for (const QString& line : widest.split('\n'))
            most = std::max(most, QFontMetricsF(font).horizontalAdvance(line));
        return most;
    };
    while (font.pixelSize() > 1 && wide() > room) font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// A key's caption keeps clear of its cap's rim.
constexpr int CaptionInset = 12;

QWidget& Named(QWidget& form, const char* name) { return *form.findChild<QWidget*>(name); }

// RoundKey has no meta-object of its own for findChild to tell it by.
RoundKey& PresetKey(QWidget& form, const char* name) {
    return dynamic_cast<RoundKey&>(Named(form, name));
}

void Put(QWidget& form, const char* name, const FacePlace& at, const QString& widest) {
    auto& control = Named(form, name);
    control.setGeometry(RectOf(at.place));
    const int room = qobject_cast<QAbstractButton*>(&control) != nullptr
                         ? at.place.width - CaptionInset
                         : at.place.width;
    control.setFont(Sized(control.font(), at.textHeight, widest, room));
}

void PutKey(QWidget& form, const char* name, const FacePlace& at) {
    Put(form, name, at, static_cast<QAbstractButton&>(Named(form, name)).text());
}

// Pixels of the window to a millimetre of its screen; a screen that tells no size is taken to
// have the 96 dpi the plate is drawn for.
double PixelsPerMm(const QWidget& form) {
    const QScreen* screen = form.screen();
    const qreal dpi = screen->physicalDotsPerInch() / screen->devicePixelRatio();
    return (std::isfinite(dpi) && dpi > 0 ? dpi : 96) / 25.4;
}

FullScreenPlate* PlateOf(QWidget& form) { return form.findChild<FullScreenPlate*>(); }

const char* const PresetKeyNames[] = {"BitBtn1", "BitBtn6",  "BitBtn7",  "BitBtn8",
                                      "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12"};

bool AnyNamed(QWidget& form) {
    return std::ranges::any_of(PresetKeyNames, [&form](const char* name) {
        return !PresetKey(form, name).Name().trimmed().isEmpty();
    });
}

}  // namespace

void ArrangeFullScreen(QWidget& form) {
    const front::FullScreenFace face =
        front::FullScreenFaceOf({form.width(), form.height(), PixelsPerMm(form)}, AnyNamed(form));
    QWidget& picture = Named(form, "Image1");
    picture.hide();
    FullScreenPlate* plate = PlateOf(form);
    if (plate == nullptr) plate = new FullScreenPlate(form, picture);
    plate->setGeometry(form.rect());
    plate->Wear(face);
    plate->lower();
    plate->show();

    Named(form, "Panel1").setGeometry(RectOf(face.readoutPanel));
    Put(form, "Label2", face.frequency, "FM 105.0");
    Put(form, "Label1", face.wordReadout, QString(24, '0'));
    Put(form, "Label4", face.rawReadout, "115700000");
    Put(form, "Label3", face.adapterCount, "99");
    Put(form, "Label10", face.stationName, "Radio Paradise");

    Put(form, "Label5", face.muteIndicator, "MUTE");
    Put(form, "Label6", face.memoryIndicator, "MEMORY");
    Put(form, "Label7", face.presetIndicator, "P8");
    Put(form, "Label9", face.boardMissingIndicator, "NO TUNER");
    Put(form, "Label8", face.notice, "STORED");

    const char* const stepKeys[] = {"BitBtn5", "BitBtn4", "BitBtn2", "BitBtn3"};
    for (int key = 0; key < 4; ++key) PutKey(form, stepKeys[key], face.stepKeys[key]);
    const int namePixels = PixelSizeFor(NameFont(QString(), 100), face.nameHeight);
    const int leastNamePixels = PixelSizeFor(NameFont(QString(), 100), face.leastNameHeight);
    for (int key = 0; key < 8; ++key) {
        PutKey(form, PresetKeyNames[key], face.presetKeys[key]);
        PresetKey(form, PresetKeyNames[key])
            .SetNameBand(face.nameBand, namePixels, leastNamePixels);
    }
    ShareNameSize(form);
    PutKey(form, "SpeedButton2", face.muteKey);
    PutKey(form, "SpeedButton1", face.memoryKey);
    PutKey(form, "BitBtn13", face.informationKey);
}

void ShareNameSize(QWidget& form) {
    // The first name given, or the last taken away: the keys make room for names, or give it back.
    const FullScreenPlate* plate = PlateOf(form);
    const bool banded = PresetKey(form, PresetKeyNames[0]).NameBand() > 0;
    if (plate != nullptr && !plate->isHidden() && banded != AnyNamed(form)) {
        ArrangeFullScreen(form);
        return;
    }
    int size = 0;
    for (const char* name : PresetKeyNames) {
        const RoundKey& key = PresetKey(form, name);
        if (key.NameBand() == 0 || key.Name().trimmed().isEmpty()) continue;
        const int fits = key.NameSizeThatFits();
        size = size == 0 ? fits : std::min(size, fits);
    }
    for (const char* name : PresetKeyNames) PresetKey(form, name).ShowNameAt(size);
}

void PutAwayFullScreen(QWidget& form) {
    FullScreenPlate* plate = PlateOf(form);
    if (plate == nullptr) return;
    plate->hide();
    Named(form, "Image1").show();
    for (const char* name : PresetKeyNames) PresetKey(form, name).SetNameBand(0, 0, 0);
}

}  // namespace mirelkan
