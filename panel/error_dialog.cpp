/*
 * Turns an error message into dialog text and shows it in a modal box, which holds up ShowError
 * until it is closed.
 */
#include "panel/error_dialog.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "front/error_text.h"
#include "front/program_title.h"
#include "panel/car_face_box.h"
#include "panel/panel_face.h"

namespace mirelkan {

QString ErrorDialogText(std::string_view message) {
    return QString::fromStdString(front::ErrorText(message));
}

QString ElidedDialogText(const QString& text) {
    return QString::fromStdU16String(front::ElidedErrorText(text.toStdU16String()));
}

void ErrorDialog::ShowError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, ProgramTitle, ElidedDialogText(text), QMessageBox::Ok);
    // Left to detect the format itself, Qt could render a message that resembles markup as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    if (overTheCarFace_) DressForTheCarFace(box, *QGuiApplication::primaryScreen(), 0);
    DressBox(box);
    box.exec();
}

}  // namespace mirelkan
