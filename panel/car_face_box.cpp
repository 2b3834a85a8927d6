#include "panel/car_face_box.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "front/full_screen_face.h"

namespace mirelkan {

namespace {

// Closes the box with its own OK key, as a press of it would, when a tap lands anywhere on it
// but on a key, or on the details a finger scrolls.
class TapCloses final : public QObject {
public:
    explicit TapCloses(QMessageBox& box) : QObject(&box), box_(box) { Watch(box); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                Watch(*child);
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   qobject_cast<QAbstractButton*>(watched) == nullptr && !InDetails(watched)) {
            if (QAbstractButton* ok = box_.button(QMessageBox::Ok)) ok->click();
            return true;
        }
        return false;
    }

private:
    void Watch(QWidget& widget) {
        widget.installEventFilter(this);
        for (QWidget* child : widget.findChildren<QWidget*>()) child->installEventFilter(this);
    }

    bool InDetails(QObject* watched) const {
        for (QObject* at = watched; at != nullptr && at != &box_; at = at->parent())
            if (qobject_cast<QTextEdit*>(at) != nullptr) return true;
        return false;
    }

    QMessageBox& box_;
};

constexpr double LeastPixelsPerMm = 5.25;

double PixelsPerMm(const QWidget& face) {
    const QScreen* screen = face.screen();
    const qreal dpi = screen->physicalDotsPerInch() / screen->devicePixelRatio();
    return (std::isfinite(dpi) && dpi > 0 ? dpi : 96) / 25.4;
}

}  // namespace

void DressForTheCarFace(QMessageBox& box, const QWidget& face, int openingKey) {
    box.setWindowFlag(Qt::FramelessWindowHint);
    // 12 mm at the screen's density, or on a 7" 800x480 panel, the least dense a car PC has,
    // where the screen tells less (an Xvfb's 100 dpi) or nothing.
    const int side = static_cast<int>(
        std::ceil(front::LeastTargetMm * std::max(PixelsPerMm(face), LeastPixelsPerMm)));
    for (QAbstractButton* button : box.buttons()) button->setMinimumSize(side * 2, side);
    new TapCloses(box);
    QObject::connect(new QShortcut(QKeySequence(openingKey), &box), &QShortcut::activated, &box,
                     [&box] {
                         if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->click();
                     });
}

}  // namespace mirelkan
