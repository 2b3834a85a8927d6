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

// The front's inks of the face, as Qt takes them.
struct FaceInks {
    QColor caption;  // on the keys
    QColor display;  // the frequency and the display window's indicators
    QColor dimmed;   // the frequency while the sound is off
    QColor readout;  // the small readouts below the frequency
    QColor warning;  // the lit rings, latched keys and "NO TUNER"
};

const FaceInks& InksOf(PanelFace face);

}  // namespace mirelkan
