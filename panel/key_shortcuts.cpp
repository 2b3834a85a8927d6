#include "panel/key_shortcuts.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>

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
            return QKeySequence(modifiers | static_cast<Qt::Key>(Qt::Key_F1 + key.character - '1'));
        case Named::None:
            break;
    }
    return QKeySequence(modifiers | static_cast<Qt::Key>(key.character));
}

}  // namespace

void BindKeys(QAbstractButton& key) {
    for (const front::KeyBinding& binding : front::KeyBindings()) {
        if (QString::fromStdString(front::NameOf(binding.control)) != key.objectName()) continue;
        for (const front::KeyboardKey& bound : binding.keys) {
            auto* shortcut = new QShortcut(SequenceOf(bound), key.window());
            shortcut->setAutoRepeat(key.autoRepeat());
            QObject::connect(shortcut, &QShortcut::activated, &key, &QAbstractButton::click);
        }
        key.setToolTip(QString::fromStdString(front::KeyDescription(key.objectName().toStdString())));
    }
}

}  // namespace mirelkan
