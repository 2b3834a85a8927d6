#include "panel/faceplate_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <limits>
#include <ranges>
#include <span>

#include "panel/key_caps.h"
#include "panel/panel_face.h"
#include "panel/panel_fonts.h"
#include "panel/plate_layout.h"

namespace mirelkan {

namespace {

// The plate's places.
using namespace front;

// The picture is drawn on the plate at its own size and scaled to the widget.
constexpr qreal PlateWide = PlateSize.width();
constexpr qreal PlateHigh = PlateSize.height();

// What the night face leaves out or lowers: every light edge, gloss and chrome.
struct Lighting {
    bool night;
    int Light(int alpha) const { return night ? alpha / 4 : alpha; }
};

void DrawPlate(QPainter& painter, Lighting lighting) {
    QLinearGradient body(0, 0, 0, PlateHigh);
    if (lighting.night) {
        body.setColorAt(0, QColor(0x16, 0x17, 0x18));
        body.setColorAt(1, QColor(0x08, 0x08, 0x09));
    } else {
        body.setColorAt(0, QColor(0x3a, 0x3c, 0x40));
        body.setColorAt(0.08, QColor(0x26, 0x28, 0x2b));
        body.setColorAt(0.9, QColor(0x18, 0x19, 0x1b));
        body.setColorAt(1, QColor(0x0c, 0x0c, 0x0d));
    }
    painter.fillRect(QRectF(0, 0, PlateWide, PlateHigh), body);

    // Brushed grain: rows of a fixed pseudo-random brightness, the same on every run.
    unsigned seed = 0x2545F491u;
    for (int y = 0; y < PlateHigh; ++y) {
        seed = seed * 1103515245u + 12345u;
        const int alpha = 4 + static_cast<int>((seed >> 16) % 14);
        const bool light = (seed >> 8) & 1;
        painter.fillRect(
            QRectF(0, y, PlateWide, 1),
            light ? QColor(255, 255, 255, lighting.Light(alpha)) : QColor(0, 0, 0, alpha * 2));
    }

    painter.setPen(QPen(QColor(255, 255, 255, lighting.Light(60)), 1));
    painter.drawLine(QPointF(1, 0.5), QPointF(PlateWide - 1, 0.5));
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1));
    painter.drawLine(QPointF(1, PlateHigh - 0.5), QPointF(PlateWide - 1, PlateHigh - 0.5));
}

void DrawRecess(QPainter& painter, const QRectF& area, qreal radius, Lighting lighting) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawRoundedRect(area.adjusted(-3, -3, 3, 3), radius + 3, radius + 3);
    // A light edge one pixel wide around it, filled as a ring: cheaper than a stroke.
    QPainterPath edge;
    edge.addRoundedRect(area.adjusted(-4, -4, 4, 4), radius + 3.5, radius + 3.5);
    edge.addRoundedRect(area.adjusted(-3, -3, 3, 3), radius + 2.5, radius + 2.5);
    painter.setBrush(QColor(255, 255, 255, lighting.Light(35)));
    painter.drawPath(edge);
}

// One ring, drawn once at the painter's resolution and copied to every place.
QPixmap KeyRing(qreal radius, qreal devicePixelRatio, Lighting lighting) {
    const int side = qCeil(2 * radius * devicePixelRatio);
    QPixmap ring(side, side);
    ring.setDevicePixelRatio(devicePixelRatio);
    ring.fill(Qt::transparent);
    QPainter painter(&ring);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(radius, radius);

    QRadialGradient socket(centre, radius);
    socket.setColorAt(0, QColor(0x05, 0x05, 0x06));
    socket.setColorAt(0.8, QColor(0x10, 0x11, 0x12));
    socket.setColorAt(1, QColor(0x2e, 0x30, 0x33));
    painter.setPen(Qt::NoPen);
    painter.setBrush(socket);
    painter.drawEllipse(centre, radius, radius);

    QLinearGradient chrome(0, 0, 0, 2 * radius);
    if (lighting.night) {
        chrome.setColorAt(0, QColor(0x3c, 0x3d, 0x40));
        chrome.setColorAt(0.5, QColor(0x22, 0x23, 0x25));
        chrome.setColorAt(1, QColor(0x32, 0x33, 0x35));
    } else {
        chrome.setColorAt(0, QColor(0xee, 0xef, 0xf1));
        chrome.setColorAt(0.5, QColor(0x7d, 0x82, 0x88));
        chrome.setColorAt(1, QColor(0xd0, 0xd3, 0xd6));
    }
    painter.setPen(QPen(QBrush(chrome), 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius - 1.5, radius - 1.5);
    return ring;
}

// One ring around each key, all of the size that the smallest key holds.
void DrawKeyRings(QPainter& painter, const QRectF& keys, std::span<const PlatePlace> each,
                  Lighting lighting) {
    DrawRecess(painter, keys, 8, lighting);
    qreal radius = std::numeric_limits<qreal>::max();
    for (const QRectF key : each | std::views::transform(RectOf))
        radius = std::min(radius, std::min(key.width(), key.height()) / 2 * KeyRingShare);
    // Drawn at no fewer pixels than the plate's own: a painter does not draw on a pixmap of a
    // ratio below 1 at that ratio, and the ring would be cut off.
    const QPixmap ring = KeyRing(
        radius, std::max(1.0, painter.device()->devicePixelRatioF() * painter.transform().m11()),
        lighting);
    for (const QRectF key : each | std::views::transform(RectOf))
        painter.drawPixmap(
            QRectF(key.center() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), ring,
            QRectF(ring.rect()));
}

void DrawBrand(QPainter& painter, const QRectF& area, Lighting lighting) {
    // The latching keys' size, so that the face is rasterised at one size fewer.
    QFont font = DisplayFont(21);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 10);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 200));
    painter.drawText(area.translated(0, 1), Qt::AlignCenter, "MIRELKAN");
    painter.setPen(lighting.night ? QColor(0x5a, 0x3a, 0x18) : QColor(0x9a, 0x9e, 0xa4));
    painter.drawText(area, Qt::AlignCenter, "MIRELKAN");
}

void DrawDisplayWindow(QPainter& painter, const QRectF& glass, Lighting lighting) {
    DrawRecess(painter, glass, 4, lighting);
    painter.setPen(QPen(lighting.night ? QColor(0x22, 0x23, 0x25) : QColor(0x44, 0x46, 0x49), 1));
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(glass, 4, 4);
    if (lighting.night) return;
    QLinearGradient glare(glass.topLeft(), glass.bottomRight());
    glare.setColorAt(0, QColor(255, 255, 255, 34));
    glare.setColorAt(0.45, QColor(255, 255, 255, 8));
    glare.setColorAt(0.46, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glare);
    painter.drawRoundedRect(glass.adjusted(1, 1, -1, -1), 3, 3);
}

}  // namespace

// The recesses are cut around the keys, the rings centred on the preset keys, the display window
// set above MUTE. The keys paint their own caps; under them the plate shows only its recess.
void DrawFaceplate(QPainter& painter, PanelFace face) {
    painter.setRenderHint(QPainter::Antialiasing);
    const Lighting lighting{face == PanelFace::Night};
    DrawPlate(painter, lighting);
    DrawRecess(painter, RectOf(ReadoutPanelPlace), 3, lighting);
    DrawRecess(painter,
               RectOf(DownOneMhzKeyPlace) | RectOf(UpOneMhzKeyPlace) | RectOf(DownTenthKeyPlace) |
                   RectOf(UpTenthKeyPlace),
               5, lighting);

    QRect presetKeys;
    for (const PlatePlace& key : PresetKeyPlaces) presetKeys |= RectOf(key);
    DrawKeyRings(painter, presetKeys, PresetKeyPlaces, lighting);
    DrawBrand(painter, QRectF(presetKeys.left(), 18, presetKeys.width(), presetKeys.top() - 25),
              lighting);

    const QRect mute = RectOf(MuteKeyPlace);
    DrawDisplayWindow(painter, QRectF(mute.left(), 20, mute.width(), mute.top() - 32), lighting);
    DrawRecess(painter, RectOf(MuteKeyPlace) | RectOf(MemoryKeyPlace) | RectOf(InformationKeyPlace),
               5, lighting);
}

}  // namespace mirelkan
