#pragma once

#include <QColor>

#include "front/face_inks.h"

class QIcon;
class QMessageBox;
class QWidget;

namespace mirelkan {

using front::PanelFace;

// The face the widget's window wears; the day face until WearFace says otherwise.
PanelFace FaceOf(const QWidget& widget);

// Puts the face on the window; everything in it repaints in it, and so does everything else the
// program shows from then on: its boxes, their buttons and tooltips take the night's dark palette,
// and so do the title bars Qt draws on Wayland of the windows open.
void WearFace(QWidget& window, PanelFace face);

// A box the program opens, as the face last worn shows it: by night its icon is dimmed too.
void DressBox(QMessageBox& box);

// The icon as the night shows it, dimmed as the boxes' icons are: in a title bar the program
// draws itself (on Wayland) no white is left.
QIcon DimmedIcon(const QIcon& icon);

// An ink of the face (front::InksFor) as Qt takes it.
QColor ColourOf(front::Rgb ink);

}  // namespace mirelkan
