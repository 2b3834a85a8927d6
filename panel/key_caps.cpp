#include "panel/key_caps.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace mirelkan {

namespace {

const QColor Rim(0x26, 0x28, 0x2b);
const QColor FocusAmber(0xe0, 0x9a, 0x3a);
const QColor LatchAmber(0xff, 0x9a, 0x1f);

// A flat cap lies this far inside its key, a rim's width from its caption.
constexpr int FlatMargin = 3;
constexpr qreal FlatCorner = 5;
constexpr int LatchBarHeight = 4;

// Bright at the top; pressed, the light comes from below.
QLinearGradient FlatSilver(const QRect& cap, bool down) {
    QLinearGradient silver(cap.topLeft(), cap.bottomLeft());
    if (down) {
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
QRadialGradient RoundSilver(const QRect& cap, bool down) {
    auto at = [&cap](qreal x, qreal y) {
        return QPointF(cap.left() + x * cap.width(), cap.top() + y * cap.height());
    };
    QRadialGradient silver(at(0.5, 0.5), 0.6 * cap.width(), down ? at(0.55, 0.6) : at(0.38, 0.3));
    if (down) {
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

// The rim is stroked on the cap's outermost pixels.
QRectF RimLine(const QRect& cap, qreal width) {
    const qreal inset = width / 2;
    return QRectF(cap).adjusted(inset, inset, -inset, -inset);
}

// Paints a rectangular cap over the key's area and returns where its caption goes.
QRect PaintFlatCap(QPainter& painter, const QRect& area, bool down, bool latched) {
    const QRect cap = area.adjusted(FlatMargin, FlatMargin, -FlatMargin, -FlatMargin);
    QPainterPath outline;
    outline.addRoundedRect(RimLine(cap, 1), FlatCorner, FlatCorner);
    painter.setPen(QPen(Rim, 1));
    painter.setBrush(FlatSilver(cap, down || latched));
    painter.drawPath(outline);
    if (!latched) return cap.adjusted(1, 1, -1, -1);

    QPainterPath bar;
    bar.addRect(QRectF(cap.left(), cap.bottom() + 1 - LatchBarHeight, cap.width(), LatchBarHeight));
    painter.setPen(Qt::NoPen);
    painter.setBrush(LatchAmber);
    painter.drawPath(outline.intersected(bar));
    return cap.adjusted(1, 1, -1, -LatchBarHeight);
}

void PaintCaption(QPainter& painter, const QRect& area, const QString& caption) {
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignCenter, caption);
}

}  // namespace

RoundKey::RoundKey(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void RoundKey::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int diameter = std::min(width(), height()) * 3 / 4;
    const QRect cap((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
    const int rim = hasFocus() ? 2 : 1;
    painter.setPen(QPen(hasFocus() ? FocusAmber : Rim, rim));
    painter.setBrush(RoundSilver(cap, isDown()));
    painter.drawEllipse(RimLine(cap, rim));
    PaintCaption(painter, cap.adjusted(rim, rim, -rim, -rim), text());
}

FlatKey::FlatKey(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void FlatKey::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintCaption(painter, PaintFlatCap(painter, rect(), isDown(), false), text());
}

LatchingKey::LatchingKey(const QString& caption, QWidget* parent) : QToolButton(parent) {
    setText(caption);
}

void LatchingKey::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintCaption(painter, PaintFlatCap(painter, rect(), isDown(), isChecked()), text());
}

}  // namespace mirelkan
