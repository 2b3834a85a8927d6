// The program's resources, shared by the resource script and the code.
#pragma once

#define MIRELKAN_FACEPLATE_SHEETS 101
#define MIRELKAN_FONT_OSP_DIN 102
#define MIRELKAN_FONT_LIBERATION_SANS 103
#define MIRELKAN_FACEPLATE_NIGHT_SHEETS 104
