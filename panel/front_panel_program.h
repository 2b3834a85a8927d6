#pragma once

namespace mirelkan {

// The program: the front panel on the user's adapter and station memory, running until its
// window is closed or the program is asked to terminate. Returns the process's exit status.
int RunFrontPanel(int& argc, char** argv);

}  // namespace mirelkan
