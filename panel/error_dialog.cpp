#include "panel/error_dialog.h"

#include <QMessageBox>

#include "panel/program_title.h"

namespace mirelkan {

QString ErrorDialogText(std::string_view message) {
    QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') text += '.';
    return text;
}

void ErrorDialog::ShowError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, ProgramTitle, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace mirelkan
