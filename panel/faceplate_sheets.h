#pragma once

#include <QImage>

#include "panel/panel_face.h"

namespace mirelkan {

// The faceplate as another front end draws it behind native controls: the plate with the key
// caps but no text, in one face, three times over, one plate below the other, each at the
// plate's own size. The first shows every key up, the second every key pressed, the third MUTE and
// MEMORY latched and the preset keys lit. A key is drawn by copying its area from the sheet of its
// state.
inline constexpr int FaceplateSheetCount = 3;

// Renders the sheets with this panel's own faceplate and key caps. Needs the application object
// with the panel's faces loaded.
QImage FaceplateSheets(PanelFace face = PanelFace::Day);

}  // namespace mirelkan
