#pragma once

namespace mirelkan {

// Whether this program may be the panel, decided on the session bus before its window counts the
// adapters and sends: one panel drives the tuner, a second would fight it over the chip.
enum class PanelClaim {
    Ours,     // this program now holds the panel's name
    Running,  // another panel holds it
    NoBus,    // there is no session bus; the panel runs alone
};

PanelClaim ClaimPanelName();

// Asks the running panel to show and raise its window. False, with the reason on standard error,
// when it does not answer.
bool RaiseRunningPanel();

}  // namespace mirelkan
