#pragma once

#include "remote/panel_name.h"

namespace mirelkan {

// The window's connection to the session bus takes over the name the program claimed before its
// start-up word: it queues for the name behind the program's own claim, which then lets it go,
// so that the name passes from one to the other with no moment in which a second panel could
// take it. What comes to the program's claim from then on is passed on as the window runs. Ours
// once the window's connection holds the name; NoBus when the program held none, or the window's
// connection is refused, in which case the program's claim holds on and keeps a second panel
// away from the chip.
PanelClaim TakeOverPanelName(PanelName& claimed);

}  // namespace mirelkan
