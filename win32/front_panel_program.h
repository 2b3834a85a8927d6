#pragma once

namespace mirelkan::win32 {

// The program: reads its command line; runs a command on the running panel or on the tuner, or
// opens the panel (or brings the running one to the front) on the user's adapter and station
// memory until its window is closed. Returns the process's exit status.
int RunFrontPanel(int showCommand);

}  // namespace mirelkan::win32
