/*
 * Gives a panel key its keyboard shortcuts and a tooltip that names them.
 */
#include "panel/key_shortcuts.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QStringList>

namespace mirelkan {

void BindKeys(QAbstractButton& key, const QString& does, const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& sequence : keys) {
        // The window becomes the shortcut's parent, so the key must already sit in it, with its
        // auto-repeat set, when this runs.
        auto* shortcut = new QShortcut(sequence, key.window());
        shortcut->setAutoRepeat(key.autoRepeat());
        QObject::connect(shortcut, &QShortcut::activated, &key, &QAbstractButton::click);
        names << sequence.toString(QKeySequence::NativeText);
    }
    key.setToolTip(QStringLiteral("%1: %2").arg(does, names.join(QObject::tr(" or "))));
}

}  // namespace mirelkan
