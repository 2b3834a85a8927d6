/*
 * Turns the front's key tables into Qt shortcuts that live on a window. BindKeys finds a button's
 * rows by its object name and lets their shortcuts click it, while BindActionKeys hands each row's
 * action to a callback; both translate keys through SequenceOf. The button's object name,
 * auto-repeat and window are read once, while binding, so they must be set before.
 */
#include "panel/key_shortcuts.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "front/keyboard_keys.h"

namespace mirelkan {

namespace {

QKeySequence SequenceOf(const front::KeyboardKey& key) {
    using Named = front::KeyboardKey::Named;
    const Qt::KeyboardModifiers modifiers = key.control ? Qt::ControlModifier : Qt::NoModifier;
    switch (key.named) {
        case Named::Left:
            return QKeySequence(modifiers | Qt::Key_Left);
        case Named::Right:
            return QKeySequence(modifiers | Qt::Key_Right);
        case Named::PageUp:
            return QKeySequence(modifiers | Qt::Key_PageUp);
        case Named::PageDown:
            return QKeySequence(modifiers | Qt::Key_PageDown);
        case Named::Function:
            // The character is a digit counted from '1': '5' gives Key_F1 + 4, which is Key_F5. A
            // digit reaches no further than F9; F11 has its own case.
            return QKeySequence(modifiers | static_cast<Qt::Key>(Qt::Key_F1 + key.character - '1'));
        case Named::F11:
            return QKeySequence(modifiers | Qt::Key_F11);
        case Named::Escape:
            return QKeySequence(modifiers | Qt::Key_Escape);
        // A PC keyboard's play/pause key reaches X and Wayland clients as XF86AudioPlay, which Qt
        // calls Key_MediaPlay; desktops answer it with PlayPause, and so does the panel. The seek
        // keys are XF86AudioForward and XF86AudioRewind, Qt's Key_AudioForward and
        // Key_AudioRewind.
        case Named::PlayPause:
            return QKeySequence(modifiers | Qt::Key_MediaTogglePlayPause);
        case Named::Play:
            return QKeySequence(modifiers | Qt::Key_MediaPlay);
        case Named::Pause:
            return QKeySequence(modifiers | Qt::Key_MediaPause);
        case Named::Stop:
            return QKeySequence(modifiers | Qt::Key_MediaStop);
        case Named::VolumeMute:
            return QKeySequence(modifiers | Qt::Key_VolumeMute);
        case Named::NextTrack:
            return QKeySequence(modifiers | Qt::Key_MediaNext);
        case Named::PreviousTrack:
            return QKeySequence(modifiers | Qt::Key_MediaPrevious);
        case Named::FastForward:
            return QKeySequence(modifiers | Qt::Key_AudioForward);
        case Named::Rewind:
            return QKeySequence(modifiers | Qt::Key_AudioRewind);
        case Named::None:
            break;
    }
    // Without a named key the character itself is the key code. Qt's letter codes are the
    // upper-case ASCII values, so 'N' gives Key_N.
    return QKeySequence(modifiers | static_cast<Qt::Key>(key.character));
}

}  // namespace

void BindKeys(QAbstractButton& key) {
    for (const front::KeyBinding& binding : front::KeyBindings()) {
        if (QString::fromStdString(front::NameOf(binding.control)) != key.objectName()) continue;
        for (const front::KeyboardKey& bound : binding.keys) {
            auto* shortcut = new QShortcut(SequenceOf(bound), key.window());
            shortcut->setAutoRepeat(key.autoRepeat());
            // click() emits pressed, released and clicked as a mouse press does, and does nothing
            // while the button is disabled.
            QObject::connect(shortcut, &QShortcut::activated, &key, &QAbstractButton::click);
        }
        key.setToolTip(
            QString::fromStdString(front::KeyDescription(key.objectName().toStdString())));
    }
}

void BindActionKeys(QWidget& window, const std::function<void(front::PanelAction)>& act) {
    for (const front::ActionBinding& binding : front::ActionBindings()) {
        auto* shortcut = new QShortcut(SequenceOf(binding.key), &window);
        shortcut->setAutoRepeat(binding.repeats);
        // Each connection keeps its own copy of act, so the caller's may go; whatever it refers to
        // must last as long as the window's shortcuts.
        QObject::connect(shortcut, &QShortcut::activated, &window,
                         [act, action = binding.action] { act(action); });
    }
}

}  // namespace mirelkan
