#pragma once

#include <QWidget>

namespace mirelkan {

// The car-radio faceplate behind the keys and readouts, drawn to whatever size the widget has:
// dark textured plate, four stacked silver keys at the left, two rows of four key rings in the
// middle, and at the right a black display window above three silver keys.
class FaceplatePicture final : public QWidget {
    Q_OBJECT

public:
    explicit FaceplatePicture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace mirelkan
