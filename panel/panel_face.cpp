#include "panel/panel_face.h"

#include <QVariant>
#include <QWidget>

namespace mirelkan {

namespace {

const char* const FaceProperty = "mirelkanNightFace";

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

QColor ColourOf(front::Rgb ink) { return QColor(ink.red, ink.green, ink.blue); }

}  // namespace mirelkan
