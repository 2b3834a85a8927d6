#include "panel/panel_face.h"

#include <QVariant>
#include <QWidget>

namespace mirelkan {

namespace {

const char* const FaceProperty = "mirelkanNightFace";

const FaceInks DayInks{
    .caption = Qt::black,
    .display = QColor(0xc0, 0xc0, 0xc0),
    .dimmed = QColor(0x50, 0x50, 0x50),
    .readout = QColor(0x80, 0x80, 0x80),
    .warning = QColor(0xff, 0x9a, 0x1f),
};

// A warm low light, as a dashboard's at night: bright enough on the dark caps to be read at a
// glance, far from the white of the day face.
const FaceInks NightInks{
    .caption = QColor(0xc0, 0x76, 0x26),
    .display = QColor(0xc0, 0x76, 0x26),
    .dimmed = QColor(0x4a, 0x2e, 0x10),
    .readout = QColor(0x80, 0x50, 0x1e),
    .warning = QColor(0xd8, 0x5a, 0x12),
};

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
