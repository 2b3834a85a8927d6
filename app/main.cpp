/*
 * Hands the arguments to RunFrontPanel, whose result becomes the exit status.
 */
#include "app/front_panel_program.h"

int main(int argc, char** argv) { return mirelkan::RunFrontPanel(argc, argv); }
