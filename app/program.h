#pragma once

namespace mirelkan {

// The program: reads its command line and runs a command word itself, on the core and libdbus
// alone, on the running panel or straight on the tuner; starts the panel the same way, up to its
// start-up word, and leaves its window, and the autostart entry, to the window's part. Returns the
// process's exit status.
int RunProgram(int argc, char** argv);

}  // namespace mirelkan
