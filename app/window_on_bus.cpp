/*
 * Passes the window's errors to the remote control's reporter and hands it a callback that
 * restores and raises the window, or does nothing once the window is destroyed.
 */
#include "app/window_on_bus.h"

#include <QPointer>

#include "remote/remote_control.h"

namespace mirelkan {

void WindowOnBus::ShowError(const QString& text) { remote_.WindowErrors().ShowError(text); }

void WindowOnBus::Watch(QWidget& window) {
    remote_.Watch([window = QPointer<QWidget>(&window)] {
        if (!window) return;
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    });
}

}  // namespace mirelkan
