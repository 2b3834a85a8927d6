#include "panel/full_screen_plate.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "panel/key_caps.h"
#include "panel/plate_layout.h"

namespace mirelkan {

namespace {

using front::PlatePlace;

constexpr QRectF PlainPlate = RectOf(front::PlainPlatePlace);
constexpr QRectF PlateGlass = RectOf(front::PlateGlassPlace);

// The key whose ring is copied: any preset key's is the same.
const QRectF RingedKey = RectOf(front::PresetKeyPlaces[1]);
const qreal PlateRing = std::min(RingedKey.width(), RingedKey.height()) / 2 * KeyRingShare;

QRectF Union(std::initializer_list<PlatePlace> places) {
    QRect all;
    for (const PlatePlace& place : places) all |= RectOf(place);
    return all;
}

// Sunk into the plate, with a light lip round its edge as the faceplate's recesses have.
void Recess(QPainter& painter, const QRectF& around, qreal radius, bool night) {
    painter.setPen(QPen(QColor(255, 255, 255, night ? 9 : 35), 1));
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawRoundedRect(around.adjusted(-3.5, -3.5, 3.5, 3.5), radius + 3, radius + 3);
}

}  // namespace

FullScreenPlate::FullScreenPlate(QWidget& form, QWidget& picture)
    : QWidget(&form), picture_(picture) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FullScreenPlate::Wear(const front::FullScreenFace& face) {
    face_ = face;
    drawn_ = QPixmap();
    update();
}

void FullScreenPlate::paintEvent(QPaintEvent*) {
    const PanelFace lit = FaceOf(*this);
    if (drawn_.deviceIndependentSize() != QSizeF(size()) || drawnIn_ != lit) Draw(lit);
    QPainter(this).drawPixmap(0, 0, drawn_);
}

void FullScreenPlate::Draw(PanelFace lit) {
    const bool night = lit == PanelFace::Night;
    const front::FacePlace& first = face_.presetKeys[0];
    const qreal ring =
        std::min(first.place.width, first.place.height - face_.nameBand) / 2.0 * KeyRingShare;
    // The faceplate drawn as large as its rings are to be, so that they are copied pixel for pixel.
    const qreal scale = std::max(1.0, ring / PlateRing);
    const qreal ratio = devicePixelRatioF();
    picture_.resize(
        QSize(std::ceil(PlateSize.width() * scale), std::ceil(PlateSize.height() * scale)));
    QPixmap art(picture_.size() * ratio);
    art.setDevicePixelRatio(ratio);
    {
        // Through a painter, which draws at the pixmap's ratio.
        QPainter drawing(&art);
        picture_.render(&drawing);
    }
    const auto onArt = [&](const QRectF& rect) {
        return QRectF(rect.topLeft() * ratio, rect.size() * ratio);
    };

    drawn_ = QPixmap(size() * ratio);
    drawn_.setDevicePixelRatio(ratio);
    drawnIn_ = lit;
    QPainter painter(&drawn_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF plain(PlainPlate.topLeft() * scale, PlainPlate.size() * scale);
    painter.drawPixmap(QRectF(rect()), art, onArt(plain));

    const auto& steps = face_.stepKeys;
    Recess(painter, RectOf(face_.readoutPanel), 3, night);
    Recess(painter, Union({steps[0].place, steps[2].place}), 5, night);
    Recess(painter, Union({steps[1].place, steps[3].place}), 5, night);
    Recess(painter, Union({face_.muteKey.place, face_.memoryKey.place, face_.informationKey.place}),
           5, night);
    Recess(painter, Union({face_.presetKeys[0].place, face_.presetKeys[7].place}), 8, night);

    const QPointF plateCentre = RingedKey.center() * scale;
    // Smaller than the plate's, the ring is drawn down from it.
    const qreal onPlate = (ring + 1) * PlateRing * scale / ring;
    for (const front::FacePlace& key : face_.presetKeys) {
        const QRectF round = RectOf(key.place).adjusted(0, 0, 0, -face_.nameBand);
        const QRectF at(round.center() - QPointF(ring, ring), QSizeF(2 * ring, 2 * ring));
        QPainterPath clip;
        clip.addEllipse(at.adjusted(-1, -1, 1, 1));
        painter.save();
        painter.setClipPath(clip);
        painter.drawPixmap(at.adjusted(-1, -1, 1, 1), art,
                           onArt(QRectF(plateCentre - QPointF(onPlate, onPlate),
                                        QSizeF(2 * onPlate, 2 * onPlate))));
        painter.restore();
    }

    // The display window's glass, stretched from the plate's, glare and all by day.
    const QRectF glass = RectOf(face_.displayWindow);
    Recess(painter, glass, 4, night);
    painter.drawPixmap(glass, art,
                       onArt(QRectF(PlateGlass.topLeft() * scale, PlateGlass.size() * scale)));
}

}  // namespace mirelkan
