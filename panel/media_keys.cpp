#include "panel/media_keys.h"

#include <QShortcut>
#include <QWidget>

namespace mirelkan {

void BindMediaKeys(QWidget& window, const MediaKeyActions& actions) {
    struct MediaKey {
        Qt::Key key;
        const std::function<void()>* action;
        // A media key held down is one press, not a run of them; a seek key held goes on
        // tuning, as a car radio's does.
        bool repeats = false;
    };
    // A PC keyboard's play/pause key reaches X and Wayland clients as XF86AudioPlay, which Qt
    // calls Key_MediaPlay; desktops answer it with PlayPause, and so does the panel. The seek keys
    // are XF86AudioForward and XF86AudioRewind, Qt's Key_AudioForward and Key_AudioRewind.
    const MediaKey keys[] = {
        {Qt::Key_MediaTogglePlayPause, &actions.playPause},
        {Qt::Key_MediaPlay, &actions.playPause},
        {Qt::Key_VolumeMute, &actions.playPause},
        {Qt::Key_MediaPause, &actions.pause},
        {Qt::Key_MediaStop, &actions.pause},
        {Qt::Key_MediaNext, &actions.next},
        {Qt::Key_MediaPrevious, &actions.previous},
        {Qt::Key_AudioForward, &actions.seekForward, true},
        {Qt::Key_AudioRewind, &actions.seekBackward, true},
    };
    for (const auto& [key, action, repeats] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        shortcut->setAutoRepeat(repeats);
        QObject::connect(shortcut, &QShortcut::activated, &window, *action);
    }
}

}  // namespace mirelkan
