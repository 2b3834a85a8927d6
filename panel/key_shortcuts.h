#pragma once

#include <QKeySequence>
#include <QList>

class QAbstractButton;

namespace mirelkan {

// Keyboard keys that press a key of the panel while its window is active, named in the key's
// tooltip. They repeat while held when the key itself repeats.
void BindKeys(QAbstractButton& key, const QList<QKeySequence>& keys);

}  // namespace mirelkan
