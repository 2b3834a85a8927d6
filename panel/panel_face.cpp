#include "panel/panel_face.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "front/car_face_sheet.h"

namespace mirelkan {

namespace {

const char* const FaceProperty = "mirelkanNightFace";

// The boxes by night: near black, their text in the captions' amber, nothing left white.
QPalette NightPalette() {
    const QColor ground = ColourOf(front::NightSheetInks.ground);
    const QColor deep(0x0c, 0x0a, 0x08);
    const QColor cap = ColourOf(front::NightSheetInks.key);
    const QColor ink = ColourOf(front::NightSheetInks.text);
    QPalette night(ink, cap, ColourOf(front::NightSheetInks.keyEdge), deep, cap, ink, ink, deep,
                   ground);
    night.setColor(QPalette::ToolTipBase, ground);
    night.setColor(QPalette::ToolTipText, ink);
    night.setColor(QPalette::Highlight, ColourOf(front::NightInks.dimmed));
    night.setColor(QPalette::HighlightedText, ink);
    night.setColor(QPalette::Link, ink);
    night.setColor(QPalette::PlaceholderText, ColourOf(front::NightInks.readout));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        night.setColor(QPalette::Disabled, role, ColourOf(front::NightInks.dimmed));
    return night;
}

// Multiplied by the night's dim amber: the icon's white goes, its shape stays.
QPixmap Dimmed(QPixmap icon) {
    QPainter painter(&icon);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(icon.rect(), ColourOf(front::NightInks.dimmed).lighter(150));
    painter.end();
    return icon;
}

// Qt's own title bars on Wayland take their colours from the palette once, as they are made: each
// is made anew, as taking its window's frame away and giving it back does, so that it wears the
// face too. A frame the window system draws itself (X, a compositor's own) shows no margins here.
void RedressTitleBars() {
    if (!QGuiApplication::platformName().startsWith("wayland")) return;
    for (QWindow* shown : QGuiApplication::topLevelWindows()) {
        if (!shown->isVisible() || shown->frameMargins().isNull()) continue;
        const Qt::WindowFlags flags = shown->flags();
        shown->setFlags(flags | Qt::FramelessWindowHint);
        shown->setFlags(flags);
    }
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
        RedressTitleBars();
    }
    window.update();
}

void DressBox(QMessageBox& box) {
    if (worn != PanelFace::Night || box.iconPixmap().isNull()) return;
    box.setIconPixmap(Dimmed(box.iconPixmap()));
}

QIcon DimmedIcon(const QIcon& icon) {
    QIcon dimmed;
    for (const QSize& size : icon.availableSizes()) dimmed.addPixmap(Dimmed(icon.pixmap(size)));
    return dimmed;
}

QColor ColourOf(front::Rgb ink) { return QColor(ink.red, ink.green, ink.blue); }

}  // namespace mirelkan
