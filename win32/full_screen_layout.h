#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "front/face_inks.h"
#include "front/full_screen_face.h"
#include "win32/faceplate.h"
#include "win32/panel_fonts.h"

namespace mirelkan::win32 {

// A control of the form where the full-screen face puts it: in the window, or a readout in
// Panel1; the ink height of its text, in pixels; and where the text stands in its place, where
// that is not where the plate has it.
struct FullScreenControl {
    int id;
    RECT at;
    int textHeight;
    std::optional<front::TextAlignment> alignment;
};

// Every control of the form.
std::vector<FullScreenControl> FullScreenControls(const front::FullScreenFace& face);

// How many times the plate's size its rims and bars are drawn full screen: they grow with the keys.
double FullScreenScale(const front::FullScreenFace& face);

// The screen the window fills, in the front's terms: a monitor's rectangle at its resolution.
front::ScreenShape ScreenShapeOf(const RECT& monitor, UINT dpi);

// The height to give PanelFonts::Create for the face's capitals and digits to stand this high.
int FontHeightFor(Face face, int inkHeight);

// Where a preset key's round cap and its ring go: a square at the top of the key, above the
// band that holds the station's name.
RECT CapSquare(const RECT& key, int nameBand);

// Draws a control's art into to, its client area, from the faceplate's sheet: a preset key's ring
// round at the top of its key over the plate's grain, what stands in the display window from the
// piece of glass under it, and the rest stretched from its place on the plate (onPlate).
void DrawFullScreenArt(HDC dc, const RECT& to, int id, const RECT& onPlate,
                       const front::FullScreenFace& face, const Faceplate& faceplate, Sheet sheet,
                       front::PanelFace lit);

// The faceplate behind the full-screen face: the plate's grain stretched over the screen,
// recesses sunk around the groups of keys and the display window's glass.
void DrawFullScreenPlate(HDC dc, const RECT& client, const front::FullScreenFace& face,
                         const Faceplate& faceplate, front::PanelFace lit);

}  // namespace mirelkan::win32
