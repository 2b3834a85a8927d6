#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <string>

#include "panel/error_dialog.h"
#include "tests/panel/panel_fixture.h"
#include "tests/support/temporary_directory.h"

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

const QString Ellipsis(QChar(0x2026));

QString Repeated(const QString& part, int times) { return part.repeated(times); }

// A message that repeats a long stored text keeps its start and its own end.
TEST(ElidedDialogText, KeepsAShortTextAndCutsALongOneToItsStartAndEnd) {
    const QString digits = Repeated("9", 4096);
    const QString message =
        ErrorDialogText(("'" + digits + "' is not a valid integer value").toStdString());
    const QString elided = ElidedDialogText(message);
    EXPECT_TRUE(elided.startsWith("'" + Repeated("9", 39) + Ellipsis)) << elided.toStdString();
    EXPECT_TRUE(elided.endsWith("9' is not a valid integer value.")) << elided.toStdString();
    EXPECT_EQ(elided.count(Ellipsis), 1) << elided.toStdString();

    const QString fits = Repeated("x", 80);
    EXPECT_EQ(ElidedDialogText(fits), fits);
    EXPECT_EQ(ElidedDialogText(fits + "y"), Repeated("x", 40) + Ellipsis + Repeated("x", 39) + "y");
    EXPECT_EQ(ElidedDialogText("a\nb\nc"), "a\nb\nc");
}

// However many lines a text has, the dialog shows at most three: two whole, one with the cut.
TEST(ElidedDialogText, TextOfManyLinesKeepsItsFirstTwoAndTheEndOfItsLast) {
    const std::pair<QString, QString> cases[] = {
        {"one\ntwo\nthree\nfour", "one\ntwo\nthree" + Ellipsis + "four"},
        {"'" + Repeated("\n", 5000) + "' is not a valid integer value.",
         "'\n\n" + Ellipsis + "' is not a valid integer value."},
        {"a\rb\rc\rd", "a\rb\rc" + Ellipsis + "d"},
        {QString("a") + QChar::LineSeparator + "b" + QChar::ParagraphSeparator + "c\nd",
         QString("a") + QChar::LineSeparator + "b" + QChar::ParagraphSeparator + "c" + Ellipsis +
             "d"},
        {"'" + Repeated("9", 300) + "\nend'", "'" + Repeated("9", 39) + Ellipsis + "end'"},
    };
    for (const auto& [text, elided] : cases)
        EXPECT_EQ(ElidedDialogText(text), elided) << text.left(40).toStdString();
}

// A character outside the basic plane is never cut in half.
TEST(ElidedDialogText, KeepsSurrogatePairsWhole) {
    const QString note = QString::fromUcs4(U"\U0001D11E");
    const QString text = Repeated("x", 39) + note + Repeated("y", 100) + note + Repeated("z", 39);
    EXPECT_EQ(ElidedDialogText(text), Repeated("x", 39) + Ellipsis + Repeated("z", 39));
}

// What the box showed, looked at while it is up; OK is then pressed.
struct SeenBox {
    bool found = false;
    QString title, text, labelText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    int buttons = 0;
    bool ok = false;
    QSize size;
    // The widest word of the text against the width the label has.
    int neededWidth = 0, labelWidth = 0;
};

SeenBox ShowAndPressOk(const QString& text) {
    SeenBox seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        seen = {true,
                box->windowTitle(),
                box->text(),
                label != nullptr ? label->text() : QString(),
                label != nullptr ? label->textFormat() : Qt::AutoText,
                box->icon(),
                box->windowModality(),
                static_cast<int>(box->buttons().size()),
                box->button(QMessageBox::Ok) != nullptr,
                box->size(),
                label != nullptr ? label->minimumSizeHint().width() : 0,
                label != nullptr ? label->width() : 0};
        poll.stop();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    ErrorDialog().ShowError(text);
    return seen;
}

// Drives the real message box.
TEST(ErrorDialog, IsAModalErrorBoxWithOneOkButtonCaptionedWithTheProgram) {
    const SeenBox seen = ShowAndPressOk("'' is not a valid integer value.");

    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, "Mirelkan");
    EXPECT_EQ(seen.text, "'' is not a valid integer value.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_TRUE(seen.ok);
}

// Markup in a stored text is shown as the characters it is made of; rendered, the picture would
// make the box taller than itself. (A picture from a FIFO, which would hang the dialog for ever,
// is tried on the whole program, which a test can kill.)
TEST(ErrorDialog, ShowsMarkupAsPlainCharacters) {
    TemporaryDirectory directory;
    const std::filesystem::path picture = directory.Path() / "p.png";
    QImage tall(40, 400, QImage::Format_RGB32);
    tall.fill(Qt::red);
    ASSERT_TRUE(tall.save(QString::fromStdString(picture.string())));

    const QString markups[] = {
        "<b>bold</b>",
        "<table><tr><td>1</td><td>2</td></tr></table>",
        QString::fromStdString("<img src=\"" + picture.string() + "\">"),
    };
    for (const QString& markup : markups) {
        const SeenBox seen = ShowAndPressOk(markup);
        ASSERT_TRUE(seen.found) << markup.toStdString();
        EXPECT_EQ(seen.labelText, markup);
        EXPECT_EQ(seen.labelFormat, Qt::PlainText) << markup.toStdString();
        EXPECT_LT(seen.size.height(), tall.height()) << markup.toStdString();
    }
}

// A text of four thousand digits, or of thousands of lines, leaves the box a few lines high, and
// none of it runs off the box's edge.
TEST(ErrorDialog, LongTextStaysAFewLinesHigh) {
    const SeenBox plain = ShowAndPressOk("'abc' is not a valid integer value.");
    const std::string digits(4096, '9');
    const std::string lines(4096, '\n');
    const std::string wide(4096, 'W');
    for (const std::string& stored : {digits, lines, wide}) {
        const QString message = ErrorDialogText("'" + stored + "' is not a valid integer value");
        const SeenBox seen = ShowAndPressOk(message);
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(seen.labelText, ElidedDialogText(message));
        EXPECT_LE(seen.neededWidth, seen.labelWidth);
        EXPECT_LT(seen.size.height(),
                  plain.size.height() + 5 * QFontMetrics(QApplication::font()).lineSpacing());
    }
}

}  // namespace
}  // namespace mirelkan::testing
