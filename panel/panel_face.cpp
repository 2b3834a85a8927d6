#include "panel/panel_face.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <QVariant>
#include <QWidget>
#include <optional>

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

// The boxes by night: near black, their text in the captions' amber, nothing left white.
QPalette NightPalette() {
    const QColor ground(0x14, 0x10, 0x0c);
    const QColor deep(0x0c, 0x0a, 0x08);
    const QColor cap(0x26, 0x1d, 0x14);
    const QColor ink = NightInks.caption;
    QPalette night(ink, cap, QColor(0x3a, 0x2c, 0x1c), deep, cap, ink, ink, deep, ground);
    night.setColor(QPalette::ToolTipBase, ground);
    night.setColor(QPalette::ToolTipText, ink);
    night.setColor(QPalette::Highlight, NightInks.dimmed);
    night.setColor(QPalette::HighlightedText, ink);
    night.setColor(QPalette::Link, ink);
    night.setColor(QPalette::PlaceholderText, NightInks.readout);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        night.setColor(QPalette::Disabled, role, NightInks.dimmed);
    return night;
}

// The program's palette by day, as Qt gave it before the night first took its place.
std::optional<QPalette> dayPalette;
PanelFace worn = PanelFace::Day;

}  // namespace

PanelFace FaceOf(const QWidget& widget) {
    const QWidget* window = widget.window();
    return window != nullptr && window->property(FaceProperty).toBool() ? PanelFace::Night
                                                                        : PanelFace::Day;
}

void WearFace(QWidget& window, PanelFace face) {
    window.setProperty(FaceProperty, face == PanelFace::Night);
    if (face != worn) {
        if (!dayPalette) dayPalette = QApplication::palette();
        const QPalette palette = face == PanelFace::Night ? NightPalette() : *dayPalette;
        QApplication::setPalette(palette);
        QToolTip::setPalette(palette);
        worn = face;
    }
    window.update();
}

void DressBox(QMessageBox& box) {
    if (worn != PanelFace::Night || box.iconPixmap().isNull()) return;
    // Multiplied by the night's dim amber: the icon's white goes, its shape stays.
    QPixmap icon = box.iconPixmap();
    QPainter painter(&icon);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(icon.rect(), NightInks.dimmed.lighter(150));
    painter.end();
    box.setIconPixmap(icon);
}

const FaceInks& InksOf(PanelFace face) { return face == PanelFace::Night ? NightInks : DayInks; }

}  // namespace mirelkan
