#pragma once

#include <QRectF>
#include <QWidget>
#include <initializer_list>

namespace mirelkan {

// The car-radio faceplate behind the keys and readouts, drawn to whatever size the widget has:
// dark textured plate, a recess for the four step keys at the left, two rows of four key rings in
// the middle, and at the right a black display window above the recess of the keys there. It
// takes the places of its art from the form's controls, its siblings.
class FaceplatePicture final : public QWidget {
    Q_OBJECT

public:
    explicit FaceplatePicture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the named controls lie together, at the plate's own size; empty where none is.
    QRectF OnPlate(const char* control) const;
    QRectF OnPlate(std::initializer_list<const char*> controls) const;
};

}  // namespace mirelkan
