/*
 * Blanks one window's cursor while it is full screen, by an event filter on the whole application,
 * since moves over child widgets go to them and not to the window. A change of window state sets
 * the cursor at once; a real mouse move shows it and restarts a single-shot timer, whose end hides
 * it again if the window is still full screen.
 */
#include "panel/pointer_hiding.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace mirelkan {

namespace {

class PointerHiding final : public QObject {
public:
    PointerHiding(QWidget& form, std::chrono::milliseconds still) : QObject(&form), form_(form) {
        still_.setSingleShot(true);
        still_.setInterval(still);
        connect(&still_, &QTimer::timeout, this, [this] { Hide(form_.isFullScreen()); });
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && watched == &form_) {
            Hide(form_.isFullScreen());
        } else if (event->type() == QEvent::MouseMove && form_.isFullScreen() &&
                   static_cast<QMouseEvent*>(event)->source() == Qt::MouseEventNotSynthesized &&
                   watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &form_) {
            Hide(false);
            still_.start();
        }
        return false;
    }

private:
    void Hide(bool hidden) {
        if (hidden)
            form_.setCursor(Qt::BlankCursor);
        else
            form_.unsetCursor();
    }

    QWidget& form_;
    QTimer still_;
};

}  // namespace

void HidePointerWhileFullScreen(QWidget& form, std::chrono::milliseconds still) {
    // The form, as QObject parent, owns and deletes it.
    new PointerHiding(form, still);
}

}  // namespace mirelkan
