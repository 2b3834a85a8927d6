#pragma once

#include <QColor>

class QMessageBox;
class QWidget;

namespace mirelkan {

// The faceplate as it is lit: by day silver keys and a white gloss, by night dark keys, captions
// and display in a low amber and no gloss to dazzle a driver in the dark.
enum class PanelFace { Day, Night };

// The face the widget's window wears; the day face until WearFace says otherwise.
PanelFace FaceOf(const QWidget& widget);

// Puts the face on the window; everything in it repaints in it, and so does everything else the
// program shows from then on: its boxes, their buttons and tooltips take the night's dark palette.
void WearFace(QWidget& window, PanelFace face);

// A box the program opens, as the face last worn shows it: by night its icon is dimmed too.
void DressBox(QMessageBox& box);

// What the display window and the captions are drawn in.
struct FaceInks {
    QColor caption;  // on the keys
    QColor display;  // the frequency and the display window's indicators
    QColor dimmed;   // the frequency while the sound is off
    QColor readout;  // the small readouts below the frequency
    QColor warning;  // the lit rings, latched keys and "NO TUNER"
};

const FaceInks& InksOf(PanelFace face);

}  // namespace mirelkan
