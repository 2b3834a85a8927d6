#include "panel/key_shortcuts.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QStringList>

namespace mirelkan {

void BindKeys(QAbstractButton& key, const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& sequence : keys) {
        auto* shortcut = new QShortcut(sequence, key.window());
        shortcut->setAutoRepeat(key.autoRepeat());
        QObject::connect(shortcut, &QShortcut::activated, &key, &QAbstractButton::click);
        names << sequence.toString(QKeySequence::NativeText);
    }
    key.setToolTip(QObject::tr("Keyboard: %1").arg(names.join(QObject::tr(" or "))));
}

}  // namespace mirelkan
