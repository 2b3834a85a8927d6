#include "panel/full_screen_layout.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "front/caption_fit.h"
#include "front/full_screen_face.h"
#include "front/plate_controls.h"
#include "panel/full_screen_plate.h"
#include "panel/key_caps.h"
#include "panel/name_faces.h"
#include "panel/plate_layout.h"
#include "panel/text_alignment.h"
#include "radio/preset_keys.h"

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
    const QStringList lines = widest.split('\n');
    font.setPixelSize(front::FittedSize(PixelSizeFor(font, inkHeight), room, [&](int size) {
        QFont sized = font;
        sized.setPixelSize(size);
        qreal most = 0;
        for (const QString& line : lines)
            most = std::max(most, QFontMetricsF(sized).horizontalAdvance(line));
        return most;
    }));
    return font;
}

QWidget& Named(QWidget& form, const char* name) { return *form.findChild<QWidget*>(name); }

// RoundKey has no meta-object of its own for findChild to tell it by.
RoundKey& PresetKey(QWidget& form, const char* name) {
    return dynamic_cast<RoundKey&>(Named(form, name));
}

void Put(QWidget& form, const char* name, const FacePlace& at, const QString& widest) {
    auto& control = Named(form, name);
    control.setGeometry(RectOf(at.place));
    // A key's caption keeps clear of its cap's rim.
    const int room = qobject_cast<QAbstractButton*>(&control) != nullptr
                         ? front::CaptionRoom(at.place.width, 1)
                         : at.place.width;
    control.setFont(Sized(control.font(), at.textHeight, widest, room));
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        const front::PlateControl& plate = *front::FindPlateControl(name);
        label->setAlignment(AlignmentOf(at.alignment.value_or(plate.alignment)));
    }
}

// The widest text a readout or a line of the display window shows, which its face is sized for.
QString WidestText(std::string_view name) {
    static const std::pair<std::string_view, QString> widest[] = {
        {"Label2", "FM 105.0"},  {"Label1", QString(24, '0')},
        {"Label4", "115700000"}, {"Label3", "99"},
        {"Label5", "MUTE"},      {"Label6", "MEMORY"},
        {"Label7", "P8"},        {"Label9", "NO TUNER"},
        {"Label8", "STORED"},    {"Label10", "Radio Paradise"},
    };
    for (const auto& [label, text] : widest)
        if (label == name) return text;
    return {};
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

bool AnyNamed(QWidget& form) {
    for (int key = 1; key <= PresetKeyCount; ++key)
        if (!PresetKey(form, front::PresetKeyControl(key).name).Name().trimmed().isEmpty())
            return true;
    return false;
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

    const int namePixels = PixelSizeFor(NameFont(QString(), 100), face.nameHeight);
    const int leastNamePixels = PixelSizeFor(NameFont(QString(), 100), face.leastNameHeight);
    for (const front::PlacedControl& placed : front::PlacedControls(face)) {
        const front::PlateControl& control = *front::FindPlateControl(placed.name);
        switch (control.kind) {
            case front::ControlKind::Panel:
                Named(form, placed.name).setGeometry(RectOf(placed.at.place));
                break;
            case front::ControlKind::Readout:
            case front::ControlKind::Indicator:
                Put(form, placed.name, placed.at, WidestText(placed.name));
                break;
            default:
                PutKey(form, placed.name, placed.at);
                break;
        }
        if (control.presetKey != 0)
            PresetKey(form, placed.name).SetNameBand(face.nameBand, namePixels, leastNamePixels);
    }
    ShareNameSize(form);
}

void ShareNameSize(QWidget& form) {
    // The first name given, or the last taken away: the keys make room for names, or give it back.
    const FullScreenPlate* plate = PlateOf(form);
    const bool banded = PresetKey(form, front::PresetKeyControl(1).name).NameBand() > 0;
    if (plate != nullptr && !plate->isHidden() && banded != AnyNamed(form)) {
        ArrangeFullScreen(form);
        return;
    }
    int size = 0;
    for (int preset = 1; preset <= PresetKeyCount; ++preset) {
        const RoundKey& key = PresetKey(form, front::PresetKeyControl(preset).name);
        if (key.NameBand() == 0 || key.Name().trimmed().isEmpty()) continue;
        const int fits = key.NameSizeThatFits();
        size = size == 0 ? fits : std::min(size, fits);
    }
    for (int preset = 1; preset <= PresetKeyCount; ++preset)
        PresetKey(form, front::PresetKeyControl(preset).name).ShowNameAt(size);
}

void PutAwayFullScreen(QWidget& form) {
    FullScreenPlate* plate = PlateOf(form);
    if (plate == nullptr) return;
    plate->hide();
    Named(form, "Image1").show();
    for (const front::PlateControl& control : front::PlateControls())
        if (auto* label = form.findChild<QLabel*>(control.name))
            label->setAlignment(AlignmentOf(control.alignment));
    for (int key = 1; key <= PresetKeyCount; ++key)
        PresetKey(form, front::PresetKeyControl(key).name).SetNameBand(0, 0, 0);
}

}  // namespace mirelkan
