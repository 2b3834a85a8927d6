#include "app/program.h"

// The program lives in the start's library, which the window's part shares: the executable is its
// entry alone.
int main(int argc, char** argv) { return mirelkan::RunProgram(argc, argv); }
