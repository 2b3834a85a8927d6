#pragma once

class QAbstractButton;

namespace mirelkan {

// The keyboard keys that the front's table binds to the key (by its object name, "BitBtn5")
// press it while its window is active. The key's tooltip says what it does and names them:
// "1 MHz up: PgUp or Ctrl+Right". They repeat while held when the key itself repeats.
void BindKeys(QAbstractButton& key);

}  // namespace mirelkan
