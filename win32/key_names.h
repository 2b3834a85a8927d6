#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace mirelkan::win32 {

// Full screen, the preset keys' station names in the bands under their caps, as
// front::FitKeyName lays them out: whole where they fit, broken between words, and all at one
// size, the largest ink height (from largest down to least) at which every name fits whole.
int SharedNameHeight(HDC dc, const std::vector<std::string>& names, SIZE band, int largest,
                     int least);

// One name, UTF-8, in its band at that ink height, centred, in the text colour already chosen.
void DrawKeyName(HDC dc, const RECT& band, const std::string& name, int inkHeight);

}  // namespace mirelkan::win32
