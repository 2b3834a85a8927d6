#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;

namespace mirelkan {

// Keyboard keys that press a key of the panel while its window is active. The key's tooltip says
// what it does and names them: "1 MHz up: PgUp or Ctrl+Right". They repeat while held when the
// key itself repeats.
void BindKeys(QAbstractButton& key, const QString& does, const QList<QKeySequence>& keys);

}  // namespace mirelkan
