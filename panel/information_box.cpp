#include "panel/information_box.h"

#include <QFile>
#include <QMessageBox>

#include "panel/error_dialog.h"
#include "radio/program_title.h"
#include "radio/program_version.h"

namespace mirelkan {

namespace {

struct Face {
    const char* name;
    const char* package;
    const char* licence;  // the resource holding its licence text
};

const Face Faces[] = {
    {"OSP-DIN", "fonts-opendin", ":/licences/font-licence-OSP-DIN.txt"},
    {"Liberation Sans", "fonts-liberation2", ":/licences/font-licence-LiberationSans.txt"},
};

QString Outside(const std::string& text) {
    return ElidedDialogText(QString::fromLocal8Bit(text.data(), qsizetype(text.size())));
}

}  // namespace

QString InformationText(std::uint32_t adaptersAttachedNow, const ProgramSetting& setting) {
    return QStringLiteral(
               "%1 %2\n"
               "The front panel of the USB FM tuner board.\n"
               "\n"
               "FTDI adapters attached now: %3\n"
               "Adapter driven: %4\n"
               "Station memory: %5\n"
               "\n"
               "The faces embedded in the program are OSP-DIN (Debian's "
               "fonts-opendin) and Liberation Sans (fonts-liberation2), both under the "
               "SIL Open Font License 1.1; their licences are in the details.")
        .arg(ProgramTitle, ProgramVersion, QString::number(adaptersAttachedNow),
             Outside(setting.adapter), Outside(setting.stationMemory));
}

QString FaceLicences() {
    QStringList licences;
    for (const Face& face : Faces) {
        QFile file(face.licence);
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        licences << QStringLiteral("%1 (%2)\n\n%3")
                        .arg(face.name, face.package, QString::fromUtf8(text).trimmed());
    }
    return licences.join("\n\n\n");
}

void ShowInformationBox(QWidget& parent, std::uint32_t adaptersAttachedNow,
                        const ProgramSetting& setting) {
    QMessageBox box(QMessageBox::Information, ProgramTitle,
                    InformationText(adaptersAttachedNow, setting), QMessageBox::Ok, &parent);
    box.setObjectName("InformationBox");
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(FaceLicences());
    box.exec();
}

}  // namespace mirelkan
