#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "panel/error_dialog.h"

namespace mirelkan::testing {
namespace {

TEST(ErrorDialogText, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
    const std::pair<std::string, QString> cases[] = {
        {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"Failed to set data for '10'", "Failed to set data for '10'"},
        {"", ""},
        {"Done.", "Done."},
        {"Range 1-", "Range 1-"},
        {"Path /", "Path /."},
        {"Slot 7", "Slot 7."},
        {"Station \xc3\xa9", "Station \u00e9."},
    };
    for (const auto& [message, text] : cases) EXPECT_EQ(ErrorDialogText(message), text) << message;
}

// Drives the real message box: looks for it once it is up, notes what it shows and presses OK.
TEST(ErrorDialog, IsAModalErrorBoxWithOneOkButtonCaptionedWithTheProgram) {
    struct Seen {
        bool found = false;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::WindowModality modality = Qt::NonModal;
        int buttons = 0;
        bool ok = false;
    } seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        seen = {true,
                box->windowTitle(),
                box->text(),
                box->icon(),
                box->windowModality(),
                static_cast<int>(box->buttons().size()),
                box->button(QMessageBox::Ok) != nullptr};
        poll.stop();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();

    ErrorDialog().ShowError("'' is not a valid integer value.");

    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, "Mirelkan");
    EXPECT_EQ(seen.text, "'' is not a valid integer value.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_TRUE(seen.ok);
}

}  // namespace
}  // namespace mirelkan::testing
