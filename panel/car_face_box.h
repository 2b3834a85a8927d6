#pragma once

class QMessageBox;
class QWidget;

namespace mirelkan {

// A box over the full-screen face as part of the car face: no frame of a desktop's window (a
// kiosk compositor would give it Qt's own title bar), its keys as large as the face's MUTE, and
// closed by a tap anywhere on it that is not one of its keys, or by the key that opened it.
void DressForTheCarFace(QMessageBox& box, const QWidget& face, int openingKey);

}  // namespace mirelkan
