#include "panel/faceplate.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "panel/colour_runs.h"
#include "panel/faceplate_art.h"
#include "panel/panel_face.h"
#include "panel/panel_pictures.h"
#include "panel/plate_layout.h"

namespace mirelkan {

namespace {

// The plate's places.
using namespace front;

constexpr qreal PlateWide = PlateSize.width();
constexpr qreal PlateHigh = PlateSize.height();

// The day face at the plate's own size, drawn by the same art when the program was built and
// kept in the program as colour runs and their palette, read where the program is mapped; read a
// word at a time, so copied should rcc have left them off a word's alignment.
template <typename Word>
std::span<const Word> WordsOf(const QResource& drawn, std::vector<Word>& copy) {
    const std::size_t words = static_cast<std::size_t>(drawn.size()) / sizeof(Word);
    if (reinterpret_cast<quintptr>(drawn.data()) % alignof(Word) == 0)
        return {reinterpret_cast<const Word*>(drawn.data()), words};
    copy.resize(words);
    std::memcpy(copy.data(), drawn.data(), words * sizeof(Word));
    return copy;
}

const ColourRuns& DrawnDayFace() {
    static const QResource palette(DayFacePalette);
    static const QResource runs(DayFacePicture);
    static std::vector<quint32> paletteCopy;
    static std::vector<quint16> runsCopy;
    static const ColourRuns face(WordsOf(palette, paletteCopy), WordsOf(runs, runsCopy),
                                 PlateSize.width());
    return face;
}

// Laid out a band of rows at a time, only where the plate is painted.
void PaintDrawnDayFace(QPainter& painter, const QRect& area) {
    constexpr int BandRows = 16;
    const ColourRuns& face = DrawnDayFace();
    QImage band(PlateSize.width(), BandRows, QImage::Format_RGB32);
    for (int top = std::max(0, area.top()) / BandRows * BandRows;
         top <= area.bottom() && top < face.Height(); top += BandRows) {
        face.Fill(band, top);
        painter.drawImage(QPoint(0, top), band,
                          QRect(0, 0, band.width(), std::min(BandRows, face.Height() - top)));
    }
}

}  // namespace

FaceplatePicture::FaceplatePicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A window that starts at the plate's size on a screen of 96 dpi by day, as most do, is shown the
// face drawn at build time; any other size, resolution or face is drawn here.
void FaceplatePicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const PanelFace face = FaceOf(*this);
    if (face == PanelFace::Day && size() == PlateSize && devicePixelRatioF() == 1) {
        PaintDrawnDayFace(painter, event->rect());
        return;
    }
    painter.scale(width() / PlateWide, height() / PlateHigh);
    DrawFaceplate(painter, face);
}

}  // namespace mirelkan
