#pragma once

#include "front/face_inks.h"

class QPainter;

namespace mirelkan {

using front::PanelFace;

// Draws the car-radio faceplate on the plate's own coordinates (the painter scaled to the size
// it is wanted at): dark textured plate, a recess for the four step keys at the left, two rows of
// four key rings in the middle, and at the right a black display window above the recess of the
// three keys there. The art lies where the form's controls lie, so that the two never part.
void DrawFaceplate(QPainter& painter, PanelFace face);

}  // namespace mirelkan
