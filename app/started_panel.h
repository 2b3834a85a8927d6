#pragma once

#include <exception>

namespace mirelkan {

class AdapterWatch;
class PanelName;
class Radio;

// The panel as the program started it before loading the window's part, for the window to take
// over: the claim to the panel's name, the board's watch, made after the start's count (none
// without udev), and the radio that has counted the adapters, turned the sound on and tuned to
// the last frequency, with the error that stopped that start, if any. When setting up failed before
// the start, setUpError holds what failed and radio is null: the window shows it as any error that
// ends the program.
struct StartedPanel {
    PanelName& name;
    AdapterWatch* watch = nullptr;
    Radio* radio = nullptr;
    std::exception_ptr startError;
    std::exception_ptr setUpError;
};

// A panel that ends without its window after its start-up word went out mutes the tuner first: it
// would otherwise go on playing with nothing left to stop it. An error of that close is written to
// standard error.
void MuteBeforeEndingWithoutWindow(Radio& radio);

}  // namespace mirelkan
