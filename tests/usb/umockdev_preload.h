#pragma once

namespace mirelkan::testing {

// Starts this program afresh under umockdev's preload library unless it already runs under it,
// so that CTest can run a test of the emulated bus directly. Returns only under the preload;
// when the program cannot be started again it says why and exits with a failure.
void RestartUnderUmockdevPreload(char** argv);

}  // namespace mirelkan::testing
