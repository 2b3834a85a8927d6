#include "panel/media_keys.h"

#include <QShortcut>
#include <QWidget>

namespace mirelkan {

void BindMediaKeys(QWidget& window, const MediaKeyActions& actions) {
    // A PC keyboard's play/pause key reaches X and Wayland clients as XF86AudioPlay, which Qt
    // calls Key_MediaPlay; desktops answer it with PlayPause, and so does the panel.
    const std::pair<Qt::Key, const std::function<void()>*> keys[] = {
        {Qt::Key_MediaTogglePlayPause, &actions.playPause},
        {Qt::Key_MediaPlay, &actions.playPause},
        {Qt::Key_VolumeMute, &actions.playPause},
        {Qt::Key_MediaPause, &actions.pause},
        {Qt::Key_MediaStop, &actions.pause},
        {Qt::Key_MediaNext, &actions.next},
        {Qt::Key_MediaPrevious, &actions.previous},
    };
    for (const auto& [key, action] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        // A media key held down is one press, not a run of them.
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, &window, *action);
    }
}

}  // namespace mirelkan
