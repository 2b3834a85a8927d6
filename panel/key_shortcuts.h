#pragma once

#include <functional>

#include "front/keyboard_keys.h"

class QAbstractButton;
class QWidget;

namespace mirelkan {

// The keyboard keys that the front's table binds to the key (by its object name, "BitBtn5")
// press it while its window is active. The key's tooltip says what it does and names them:
// "1 MHz up: PgUp or Ctrl+Right". They repeat while held when the key itself repeats.
void BindKeys(QAbstractButton& key);

// The keyboard keys of the front's actions (F11, Escape, N, the media keys) do them, through act,
// while the window is active.
void BindActionKeys(QWidget& window, const std::function<void(front::PanelAction)>& act);

}  // namespace mirelkan
