#pragma once

#include <QWidget>

namespace mirelkan {

// The car-radio faceplate behind the keys and readouts, drawn to whatever size the widget has:
// dark textured plate, a recess for the four step keys at the left, two rows of four key rings in
// the middle, and at the right a black display window above the recess of the three keys there. It
// draws around the places the form's controls are given on the plate.
class FaceplatePicture final : public QWidget {
    Q_OBJECT

public:
    explicit FaceplatePicture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace mirelkan
