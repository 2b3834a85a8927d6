/*
 * Windows entry point; the exit status is that of RunFrontPanel.
 */
#include <windows.h>

#include "win32/front_panel_program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    return mirelkan::win32::RunFrontPanel(showCommand);
}
