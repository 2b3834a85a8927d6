#include "panel/key_caps.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QRadialGradient>
#include <algorithm>
#include <string>

#include "front/full_screen_face.h"
#include "front/key_name_lines.h"
#include "panel/name_faces.h"
#include "panel/panel_face.h"

namespace mirelkan {

namespace {

const QColor Rim(0x26, 0x28, 0x2b);
const QColor NightRim(0x0c, 0x0c, 0x0d);
// Cold and square, so that the focus never passes for the warm round glow of a lit key.
const QColor FocusBlue(0x4f, 0xb3, 0xff);
// By night as cold, and as low as the night's amber.
const QColor NightFocusBlue(0x2a, 0x4e, 0x6e);
constexpr int FocusFrameWidth = 2;

// A flat cap lies this far inside its key, so that neighbouring caps stand apart.
constexpr int FlatMargin = front::FlatCapMargin;
constexpr qreal FlatCorner = 5;
constexpr int LatchBarHeight = 4;
// A name keeps this far from its key's sides.
constexpr int NameMargin = 4;

// Bright at the top; pressed, the light comes from below. By night the cap is dark, lit as
// faintly.
QLinearGradient FlatSilver(const QRectF& cap, bool down, bool night) {
    QLinearGradient silver(cap.topLeft(), cap.bottomLeft());
    if (night && down) {
        silver.setColorAt(0, QColor(0x0e, 0x0f, 0x10));
        silver.setColorAt(1, QColor(0x1c, 0x1d, 0x1f));
    } else if (night) {
        silver.setColorAt(0, QColor(0x2a, 0x2b, 0x2e));
        silver.setColorAt(0.5, QColor(0x1a, 0x1b, 0x1d));
        silver.setColorAt(1, QColor(0x12, 0x13, 0x14));
    } else if (down) {
        silver.setColorAt(0, QColor(0x8f, 0x94, 0x9a));
        silver.setColorAt(0.5, QColor(0xb4, 0xb8, 0xbd));
        silver.setColorAt(1, QColor(0xcd, 0xd0, 0xd4));
    } else {
        silver.setColorAt(0, QColor(0xf7, 0xf8, 0xf9));
        silver.setColorAt(0.45, QColor(0xd5, 0xd8, 0xdc));
        silver.setColorAt(0.55, QColor(0xc4, 0xc8, 0xcd));
        silver.setColorAt(1, QColor(0x9e, 0xa3, 0xa9));
    }
    return silver;
}

// A dome lit from the upper left; pressed, the highlight sinks towards the middle and dims.
QRadialGradient RoundSilver(const QRectF& cap, bool down, bool night) {
    auto at = [&cap](qreal x, qreal y) {
        return QPointF(cap.left() + x * cap.width(), cap.top() + y * cap.height());
    };
    QRadialGradient silver(at(0.5, 0.5), 0.6 * cap.width(), down ? at(0.55, 0.6) : at(0.38, 0.3));
    if (night) {
        silver.setColorAt(0, down ? QColor(0x1c, 0x1d, 0x1f) : QColor(0x28, 0x29, 0x2c));
        silver.setColorAt(0.5, QColor(0x16, 0x17, 0x18));
        silver.setColorAt(1, QColor(0x0e, 0x0f, 0x10));
    } else if (down) {
        silver.setColorAt(0, QColor(0xd9, 0xdc, 0xdf));
        silver.setColorAt(0.6, QColor(0xa7, 0xac, 0xb2));
        silver.setColorAt(1, QColor(0x7c, 0x81, 0x88));
    } else {
        silver.setColorAt(0, QColor(0xff, 0xff, 0xff));
        silver.setColorAt(0.5, QColor(0xd3, 0xd6, 0xda));
        silver.setColorAt(0.85, QColor(0xa9, 0xae, 0xb4));
        silver.setColorAt(1, QColor(0x87, 0x8c, 0x93));
    }
    return silver;
}

// Caps of one size and state look alike, so each is drawn once, on a pixmap kept for the others.
// A rim is the cap filled in its colour under the face, cheaper to draw than a stroke.
template <typename Draw>
void PaintCap(QPainter& painter, const QRect& cap, const QString& look, Draw draw) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QString name = QStringLiteral("mirelkan-cap-%1-%2x%3@%4")
                             .arg(look)
                             .arg(cap.width())
                             .arg(cap.height())
                             .arg(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(name, &pixmap)) {
        pixmap = QPixmap(cap.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter onPixmap(&pixmap);
        onPixmap.setRenderHint(QPainter::Antialiasing);
        onPixmap.setPen(Qt::NoPen);
        draw(onPixmap, QRectF(QPointF(0, 0), cap.size()));
        onPixmap.end();
        QPixmapCache::insert(name, pixmap);
    }
    painter.drawPixmap(cap.topLeft(), pixmap);
}

// Paints a rectangular cap inside the key's area and returns where its caption goes.
QRect PaintFlatCap(QPainter& painter, const QRect& area, bool down, bool latched, PanelFace lit) {
    const QRect cap = area.adjusted(FlatMargin, FlatMargin, -FlatMargin, -FlatMargin);
    const bool night = lit == PanelFace::Night;
    const QString look = QString(latched ? "latched"
                                 : down  ? "down"
                                         : "up") +
                         (night ? "-night" : "");
    PaintCap(painter, cap, "flat-" + look,
             [down, latched, night, lit](QPainter& onCap, const QRectF& face) {
                 QPainterPath outline;
                 outline.addRoundedRect(face, FlatCorner, FlatCorner);
                 onCap.setBrush(night ? NightRim : Rim);
                 onCap.drawPath(outline);
                 onCap.setBrush(FlatSilver(face, down || latched, night));
                 onCap.drawRoundedRect(face.adjusted(1, 1, -1, -1), FlatCorner - 1, FlatCorner - 1);
                 if (!latched) return;
                 QPainterPath bar;
                 bar.addRect(face.adjusted(0, face.height() - LatchBarHeight, 0, 0));
                 onCap.setBrush(ColourOf(InksFor(lit).warning));
                 onCap.drawPath(outline.intersected(bar));
             });
    return cap.adjusted(1, 1, -1, latched ? -LatchBarHeight : -1);
}

// Centred across by its ink, not by its advance: the display face's "<" and ">" stand well off
// their advances, and "0,5 MHz >>" centred by advance leans against the right-hand rim. Centred
// upright by the face's line, so that captions of one size share a baseline.
void PaintCaption(QPainter& painter, const QRect& area, const QString& caption,
                  const QColor& colour) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QRectF ink = metrics.tightBoundingRect(caption);
    const qreal left = area.left() + (area.width() - ink.width()) / 2 - ink.left();
    const qreal baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    painter.setPen(colour);
    painter.drawText(QPointF(left, baseline), caption);
}

// The glow lies over the faceplate's chrome ring, which runs at KeyRingShare of the key's half
// width: bright on the ring, fading towards the cap and out onto the plate.
void PaintLitRing(QPainter& painter, const QRectF& area, qreal capRadius, const QColor& amber) {
    const qreal half = std::min(area.width(), area.height()) / 2;
    const qreal ring = half * KeyRingShare;
    const qreal outer = std::min(half, ring + (ring - capRadius) / 2);
    const QColor clear(amber.red(), amber.green(), amber.blue(), 0);
    QRadialGradient glow(area.center(), outer);
    glow.setColorAt(capRadius / outer, clear);
    glow.setColorAt(ring / outer, amber);
    glow.setColorAt(1, clear);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(area.center(), outer, outer);
}

// A station's name in the band, whole where it can be (front::FitKeyName).
front::KeyNameLines NameLines(const QString& name, int wide, int high, int largest, int least) {
    const auto font = [&name](int pixelSize) { return NameFont(name, pixelSize); };
    return front::FitKeyName(
        name.toStdString(), wide, high, largest, least,
        {.advance =
             [&](int pixelSize, const std::string& text) {
                 return QFontMetricsF(font(pixelSize))
                     .horizontalAdvance(QString::fromStdString(text));
             },
         .lineSpacing = [&](int pixelSize) { return QFontMetrics(font(pixelSize)).lineSpacing(); },
         .elided =
             [&](int pixelSize, const std::string& text, int width) {
                 return QFontMetrics(font(pixelSize))
                     .elidedText(QString::fromStdString(text), Qt::ElideRight, width)
                     .toStdString();
             }});
}

}  // namespace

RoundKey::RoundKey(const QString& caption, front::TextInk ink, QWidget* parent)
    : QPushButton(caption, parent), ink_(ink) {}

void RoundKey::SetLit(bool lit) {
    if (lit == lit_) return;
    lit_ = lit;
    update();
}

void RoundKey::SetNameBand(int height, int pixelSize, int leastPixelSize) {
    nameBand_ = height;
    namePixelSize_ = pixelSize;
    leastNamePixelSize_ = leastPixelSize;
    update();
}

void RoundKey::SetName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    update();
}

int RoundKey::NameSizeThatFits() const {
    return NameLines(name_, width() - 2 * NameMargin, nameBand_, namePixelSize_,
                     leastNamePixelSize_)
        .pixelSize;
}

void RoundKey::ShowNameAt(int pixelSize) {
    if (pixelSize == sharedNamePixelSize_) return;
    sharedNamePixelSize_ = pixelSize;
    update();
}

void RoundKey::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect round = rect().adjusted(0, 0, 0, -nameBand_);
    const int diameter = std::min(round.width(), round.height()) * 3 / 4;
    const QRect cap((round.width() - diameter) / 2, (round.height() - diameter) / 2, diameter,
                    diameter);
    const PanelFace lit = FaceOf(*this);
    const bool night = lit == PanelFace::Night;
    if (lit_) PaintLitRing(painter, QRectF(round), diameter / 2.0, ColourOf(InksFor(lit).warning));
    if (nameBand_ > 0 && !name_.isEmpty()) {
        const int size = sharedNamePixelSize_ > 0 ? sharedNamePixelSize_ : namePixelSize_;
        const front::KeyNameLines name = NameLines(name_, width() - 2 * NameMargin, nameBand_, size,
                                                   std::min(size, leastNamePixelSize_));
        const QFont font = NameFont(name_, name.pixelSize);
        painter.setFont(font);
        painter.setPen(ColourOf(InksFor(lit).display));
        const QFontMetrics metrics(font);
        int top = round.bottom() + 1;
        for (const std::string& line : name.lines) {
            painter.drawText(QRect(0, top, width(), metrics.height()), Qt::AlignCenter,
                             QString::fromStdString(line));
            top += metrics.lineSpacing();
        }
        painter.setFont(this->font());
    }
    const bool down = isDown();
    PaintCap(painter, cap, QString(down ? "round-down" : "round-up") + (night ? "-night" : ""),
             [down, night](QPainter& onCap, const QRectF& face) {
                 onCap.setBrush(night ? NightRim : Rim);
                 onCap.drawEllipse(face);
                 onCap.setBrush(RoundSilver(face, down, night));
                 onCap.drawEllipse(face.adjusted(1, 1, -1, -1));
             });
    PaintCaption(painter, cap.adjusted(1, 1, -1, -1), text(), ColourOf(InkOf(ink_, lit, false)));
    // Only once the keyboard has moved the focus: the key focused as the window opens would
    // otherwise look chosen to a driver who never touched a keyboard.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(night ? NightFocusBlue : FocusBlue, FocusFrameWidth));
        painter.setBrush(Qt::NoBrush);
        const int inset = FocusFrameWidth / 2;
        painter.drawRect(cap.adjusted(-inset - 2, -inset - 2, inset + 1, inset + 1));
    }
}

FlatKey::FlatKey(const QString& caption, front::TextInk ink, QWidget* parent)
    : QPushButton(caption, parent), ink_(ink) {}

void FlatKey::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const PanelFace lit = FaceOf(*this);
    PaintCaption(painter, PaintFlatCap(painter, rect(), isDown(), false, lit), text(),
                 ColourOf(InkOf(ink_, lit, false)));
}

LatchingKey::LatchingKey(const QString& caption, front::TextInk ink, QWidget* parent)
    : QToolButton(parent), ink_(ink) {
    setText(caption);
}

void LatchingKey::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const PanelFace lit = FaceOf(*this);
    const QRect caption = PaintFlatCap(painter, rect(), isDown(), isChecked(), lit);
    // On the car face a latched key is seen at a glance: framed in amber all round.
    if (isChecked() && window()->isFullScreen()) {
        const qreal width = std::max(3, height() / 14);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ColourOf(InksFor(lit).warning), width));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(
            QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2),
            FlatCorner + width / 2, FlatCorner + width / 2);
    }
    PaintCaption(painter, caption, text(), ColourOf(InkOf(ink_, lit, false)));
}

}  // namespace mirelkan
