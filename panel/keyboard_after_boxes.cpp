#include "panel/keyboard_after_boxes.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace mirelkan {

namespace {

class KeyboardAfterBoxes final : public QObject {
public:
    explicit KeyboardAfterBoxes(QWidget& form) : QObject(&form), form_(form) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Hide || !watched->isWidgetType()) return false;
        const auto* box = static_cast<QWidget*>(watched);
        if (box == &form_ || !box->isWindow() || box->windowType() != Qt::Dialog) return false;
        // Once the box has gone from the screen, and only where no other box is left over the
        // panel to take the keys.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (form_.isVisible() && QApplication::activeModalWidget() == nullptr)
                    form_.activateWindow();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QWidget& form_;
};

}  // namespace

void KeepKeyboardAfterBoxes(QWidget& form) { new KeyboardAfterBoxes(form); }

}  // namespace mirelkan
