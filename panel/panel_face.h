#pragma once

#include <QColor>

#include "front/face_inks.h"

class QWidget;

namespace mirelkan {

using front::PanelFace;

// The face the widget's window wears; the day face until WearFace says otherwise.
PanelFace FaceOf(const QWidget& widget);

// Puts the face on the window; everything in it repaints in it.
void WearFace(QWidget& window, PanelFace face);

// An ink of the face (front::InksFor) as Qt takes it.
QColor ColourOf(front::Rgb ink);

}  // namespace mirelkan
