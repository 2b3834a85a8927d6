#pragma once

namespace mirelkan {

// The program: reads its command line, then runs the front panel on the user's adapter and
// station memory until its window is closed or the program is asked to terminate. Returns the
// process's exit status.
int RunFrontPanel(int argc, char** argv);

}  // namespace mirelkan
