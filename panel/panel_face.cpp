#include "panel/panel_face.h"

#include <QVariant>
#include <QWidget>

namespace mirelkan {

namespace {

const char* const FaceProperty = "mirelkanNightFace";

QColor ColourOf(front::Rgb ink) { return QColor(ink.red, ink.green, ink.blue); }

FaceInks InksAsQtTakesThem(PanelFace face) {
    const front::Inks& inks = front::InksFor(face);
    return {ColourOf(inks.caption), ColourOf(inks.display), ColourOf(inks.dimmed),
            ColourOf(inks.readout), ColourOf(inks.warning)};
}

const FaceInks DayInks = InksAsQtTakesThem(PanelFace::Day);
const FaceInks NightInks = InksAsQtTakesThem(PanelFace::Night);

}  // namespace

PanelFace FaceOf(const QWidget& widget) {
    const QWidget* window = widget.window();
    return window != nullptr && window->property(FaceProperty).toBool() ? PanelFace::Night
                                                                        : PanelFace::Day;
}

void WearFace(QWidget& window, PanelFace face) {
    window.setProperty(FaceProperty, face == PanelFace::Night);
    window.update();
}

const FaceInks& InksOf(PanelFace face) { return face == PanelFace::Night ? NightInks : DayInks; }

}  // namespace mirelkan
