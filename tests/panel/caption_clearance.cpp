#include "tests/panel/caption_clearance.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace mirelkan::testing {

namespace {

// Silver, light or shaded; not the dark rim, not the amber bar or ring, not the bare ground.
bool IsFace(QRgb pixel) {
    const bool amber = qRed(pixel) > 200 && qBlue(pixel) < 90;
    return qAlpha(pixel) > 200 && qGray(pixel) > 100 && !amber;
}

bool Differs(QRgb a, QRgb b) {
    return std::abs(qGray(a) - qGray(b)) > 24 || std::abs(qAlpha(a) - qAlpha(b)) > 24;
}

}  // namespace

double Clearance::Least() const { return std::min({left, right, top, bottom}); }

QImage KeyAlone(QAbstractButton& key, qreal ratio) {
    QImage image(key.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    key.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

Clearance CaptionClearance(QAbstractButton& key, qreal ratio) {
    const QImage captioned = KeyAlone(key, ratio);
    const QString caption = key.text();
    key.setText(QString());
    const QImage bare = KeyAlone(key, ratio);
    key.setText(caption);

    const int width = bare.width();
    const int height = bare.height();
    auto face = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && IsFace(bare.pixel(x, y));
    };
    // Runs of face from an ink pixel outwards, counted in device pixels.
    auto run = [&](int x, int y, int dx, int dy) {
        int steps = 0;
        while (face(x + dx * (steps + 1), y + dy * (steps + 1))) ++steps;
        return steps;
    };
    constexpr int none = std::numeric_limits<int>::max();
    int left = none, right = none, top = none, bottom = none;
    bool inked = false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!Differs(captioned.pixel(x, y), bare.pixel(x, y))) continue;
            inked = true;
            if (!face(x, y)) return {0, 0, 0, 0};  // ink on the rim or beyond the cap
            left = std::min(left, run(x, y, -1, 0));
            right = std::min(right, run(x, y, 1, 0));
            top = std::min(top, run(x, y, 0, -1));
            bottom = std::min(bottom, run(x, y, 0, 1));
        }
    if (!inked) return {-1, -1, -1, -1};  // no caption drawn at all
    return {left / ratio, right / ratio, top / ratio, bottom / ratio};
}

}  // namespace mirelkan::testing
