/*
 * Builds the text and licence details of a modal message box, shows it, and turns the button that
 * closed it into an InformationChoice. The main text comes from the setting, the adapter count and
 * any board failure; the details come from licence files in the program's resources. Whether the
 * parent's window fills the screen decides the rest: windowed, the box gains two station buttons
 * and an event filter that fits it to the screen, otherwise it is dressed for the car face.
 */
#include "panel/information_box.h"

#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <algorithm>
#include <string>
#include <vector>

#include "front/information_text.h"
#include "front/licence_details.h"
#include "front/program_title.h"
#include "panel/car_face_box.h"
#include "panel/error_dialog.h"
#include "panel/panel_face.h"

namespace mirelkan {

namespace {

// Keeps the box wholly on its screen, however its details open: a car PC's 800x480 has no room
// to spare, and the details' licences scroll within the height there is.
class KeptOnScreen final : public QObject {
public:
    // The box is also the QObject parent, so it deletes this filter when it is itself destroyed.
    explicit KeptOnScreen(QMessageBox& box) : QObject(&box), box_(box) {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize) Keep();
        return false;
    }

private:
    // Shrinks first, then moves. The resize made here brings another Resize event and so another
    // call; that ends because the details are never cut below two lines.
    void Keep() {
        const QRect room = box_.screen()->availableGeometry();
        const int over = box_.frameGeometry().height() - room.height();
        auto* details = box_.findChild<QTextEdit*>();
        if (over > 0 && details != nullptr && details->isVisible()) {
            const int least = 2 * details->fontMetrics().lineSpacing();
            // With the frame 80 too high, details of 100 and a least height of 30, this gives
            // min(80, 70) = 70: the details end at 30 and the frame still stands 10 over.
            const int shorter = std::min(over, details->height() - least);
            if (shorter > 0) {
                details->setFixedHeight(details->height() - shorter);
                box_.setFixedHeight(box_.height() - shorter);
            }
        }
        const QRect frame = box_.frameGeometry();
        // The inner max keeps each upper bound from falling below its lower one, which std::clamp
        // requires; a frame larger than the room is thus aligned to its left or top edge. QRect's
        // right() and bottom() lie one pixel inside, hence the + 1.
        const QPoint at(std::clamp(frame.left(), room.left(),
                                   std::max(room.left(), room.right() + 1 - frame.width())),
                        std::clamp(frame.top(), room.top(),
                                   std::max(room.top(), room.bottom() + 1 - frame.height())));
        if (at != frame.topLeft()) box_.move(box_.pos() + at - frame.topLeft());
    }

    QMessageBox& box_;
};

QString Outside(const std::string& text) {
    return ElidedDialogText(QString::fromLocal8Bit(text.data(), qsizetype(text.size())));
}

}  // namespace

QString InformationText(std::uint32_t adaptersAttachedNow, const ProgramSetting& setting,
                        const std::string& boardFailure) {
    return QString::fromStdString(front::InformationText(
        adaptersAttachedNow, Outside(setting.adapter).toStdString(),
        Outside(setting.stationMemory).toStdString(),
        "Mirelkan is free software under the GNU GPL, version 3 or later, with no warranty. The "
        "faces embedded in the program are OSP-DIN (Debian's fonts-opendin) and Liberation Sans "
        "(fonts-liberation2), both under the SIL Open Font License 1.1. The licences are in the "
        "details.",
        boardFailure));
}

QString Licences() {
    std::vector<std::string> texts;
    for (const front::EmbeddedFace& face : front::EmbeddedFaces()) {
        QFile file(QStringLiteral(":/licences/") + face.licenceFile);
        // A file that cannot be opened still adds an empty text, so the texts stay in step with
        // EmbeddedFaces().
        texts.push_back(file.open(QIODevice::ReadOnly) ? file.readAll().toStdString()
                                                       : std::string());
    }
    return QString::fromStdString(front::LicenceDetails(texts));
}

InformationChoice ShowInformationBox(QWidget& parent, std::uint32_t adaptersAttachedNow,
                                     const ProgramSetting& setting,
                                     const std::string& boardFailure) {
    QMessageBox box(QMessageBox::Information, ProgramTitle,
                    InformationText(adaptersAttachedNow, setting, boardFailure), QMessageBox::Ok,
                    &parent);
    box.setObjectName("InformationBox");
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(Licences());
    QAbstractButton* exportStations = nullptr;
    QAbstractButton* importStations = nullptr;
    if (!parent.window()->isFullScreen()) {
        exportStations = box.addButton("Export stations...", QMessageBox::ActionRole);
        importStations = box.addButton("Import stations...", QMessageBox::ActionRole);
        new KeptOnScreen(box);
    } else {
        DressForTheCarFace(box, *parent.window()->screen(), Qt::Key_I);
    }
    DressBox(box);
    box.exec();
    // Over a full screen both pointers stay null, and the null checks keep them from matching a
    // null clickedButton(). Closing the box any other way counts as Ok.
    if (exportStations != nullptr && box.clickedButton() == exportStations)
        return InformationChoice::ExportStations;
    if (importStations != nullptr && box.clickedButton() == importStations)
        return InformationChoice::ImportStations;
    return InformationChoice::Ok;
}

}  // namespace mirelkan
