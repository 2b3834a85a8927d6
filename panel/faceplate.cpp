#include "panel/faceplate.h"

#include <QImage>
#include <QPainter>
#include <QResource>

#include "panel/faceplate_art.h"
#include "panel/panel_face.h"
#include "panel/panel_pictures.h"
#include "panel/plate_layout.h"

namespace mirelkan {

namespace {

constexpr qreal PlateWide = PlateSize.width();
constexpr qreal PlateHigh = PlateSize.height();

// The day face at the plate's own size, drawn by the same art when the program was built and
// kept in the program uncompressed: shown with one copy, read where the program is mapped.
const QImage& DrawnDayFace() {
    static const QImage picture = [] {
        const QResource drawn(DayFacePicture);
        const QImage image(drawn.data(), PlateSize.width(), PlateSize.height(),
                           PlateSize.width() * 4, QImage::Format_RGB32);
        // Read a pixel at a time, the data must lie at a pixel's alignment.
        if (reinterpret_cast<quintptr>(drawn.data()) % alignof(quint32) != 0) return image.copy();
        return image;
    }();
    return picture;
}

}  // namespace

FaceplatePicture::FaceplatePicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A window that starts at the plate's size on a screen of 96 dpi by day, as most do, is shown the
// face drawn at build time; any other size, resolution or face is drawn here.
void FaceplatePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const PanelFace face = FaceOf(*this);
    if (face == PanelFace::Day && size() == PlateSize && devicePixelRatioF() == 1) {
        painter.drawImage(0, 0, DrawnDayFace());
        return;
    }
    painter.scale(width() / PlateWide, height() / PlateHigh);
    DrawFaceplate(painter, face);
}

}  // namespace mirelkan
