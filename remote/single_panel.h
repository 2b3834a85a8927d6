#pragma once

#include "remote/panel_name.h"

namespace mirelkan {

// The window's connection to the session bus takes over the name the program claimed before its
// start-up word: it queues for the name behind the program's own claim, which passes it the calls
// that came and come for the panel, in their order, and lets the name go once they have been quiet
// for a moment and answered: the name passes from one to the other with no moment in which
// a second panel could take it. Ours once the window's connection is there to answer; NoBus when
// the program held no name, or the window's connection is refused, in which case the program's
// claim holds on and keeps a second panel away from the chip.
PanelClaim TakeOverPanelName(PanelName& claimed);

// Tells the program's claim, after every answer the window has given, that the window has ended:
// the claim then waits no longer for answers to the calls it passed on, which will not come.
void SayTheWindowHasEnded(const PanelName& claimed);

}  // namespace mirelkan
