#include "panel/information_box.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <optional>

#include "front/program_version.h"
#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

// The box as it stood while open.
struct SeenBox {
    QString title;
    QString text;
    Qt::TextFormat format;
    QString details;
    QMessageBox::Icon icon;
};

// Does what opens a modal box, notes the box and closes it again.
std::optional<SeenBox> BoxOpenedBy(const std::function<void()>& action) {
    // Stays empty if no visible message box comes up during the action, which the callers catch
    // with ASSERT_TRUE.
    std::optional<SeenBox> seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A tick may come before the box is up; the timer keeps running, so a later tick tries
        // again.
        if (box == nullptr || !box->isVisible()) return;
        seen = SeenBox{box->windowTitle(), box->text(), box->textFormat(), box->detailedText(),
                       box->icon()};
        // Ends the box's own event loop, so that action() returns; without this click the test
        // would hang.
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    action();
    return seen;
}

QString Installed(const char* copyright) {
    QFile file(copyright);
    // An unreadable file gives an empty string, which the caller must rule out before searching
    // for it.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : "";
}

class InformationKey : public PanelTest {
protected:
    void SetUp() override {
        port.devices = 1;
        Open();
    }
};

// What failed on the board stands under the adapter driven.
TEST_F(InformationKey, TellsABoardClosedToTheUserWithTheLibrarysReason) {
    // Set only after the form has opened, so it is the key press below that meets the refusal and
    // leaves the reason for the box to show.
    port.denied = true;
    port.reason = "libusb_open() failed: Access denied (insufficient permissions)";
    Key("BitBtn4").click();
    const std::optional<SeenBox> box = BoxOpenedBy([&] { Key("BitBtn13").click(); });
    ASSERT_TRUE(box);
    // Searched for as one string, so the order of the four lines is checked along with their
    // wording.
    EXPECT_TRUE(box->text.contains(
        "Adapter driven: the first FTDI adapter\n"
        "Board: present, no access (is the udev rule installed?)\n"
        "Last failure: libusb_open() failed: Access denied (insufficient permissions)\n"
        "Station memory: "))
        << box->text.toStdString();
}

TEST_F(InformationKey, OpensABoxWithTheVersionTheAdaptersCountedNowAndTheStationMemory) {
    port.devices = 3;  // two more plugged in since the start
    // Drops the events of the start, so that the single Count expected below can only come from
    // opening the box.
    port.Clear();
    const std::optional<SeenBox> box = BoxOpenedBy([&] { Key("BitBtn13").click(); });
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, "Mirelkan");
    EXPECT_EQ(box->icon, QMessageBox::Information);
    const QStringList lines = box->text.split('\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], QString("Mirelkan ") + ProgramVersion);
    EXPECT_TRUE(lines.contains("FTDI adapters attached now: 3")) << box->text.toStdString();
    EXPECT_TRUE(lines.contains("Adapter driven: the first FTDI adapter"));
    EXPECT_TRUE(lines.contains(
        QString::fromStdString("Station memory: " + memory.KeyDirectory().string())));
    // The display's corner keeps the count of the start; counting sent nothing.
    EXPECT_EQ(Text("Label3"), "1");
    EXPECT_EQ(port.Events(), std::vector<RecordingPinPort::Event>{{RecordingPinPort::Call::Count}});
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(InformationKey, TheBoxCarriesTheProgramsLicenceAndThoseOfTheEmbeddedFaces) {
    const std::optional<SeenBox> box = BoxOpenedBy([&] { Key("BitBtn13").click(); });
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->text.contains("free software under the GNU GPL, version 3 or later"));
    EXPECT_TRUE(box->details.contains(ProgramLicence));
    EXPECT_TRUE(box->text.contains("OSP-DIN"));
    EXPECT_TRUE(box->text.contains("Liberation Sans"));
    EXPECT_TRUE(box->text.contains("SIL Open Font License 1.1"));
    for (const char* copyright :
         {"/usr/share/doc/fonts-opendin/copyright", "/usr/share/doc/fonts-liberation2/copyright"}) {
        const QString licence = Installed(copyright);
        // Every string contains the empty one, so without this check a missing file would let the
        // next line pass.
        ASSERT_FALSE(licence.isEmpty()) << copyright;
        EXPECT_TRUE(box->details.contains(licence)) << copyright;
    }
}

TEST_F(InformationKey, KeyIOpensItToo) {
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const std::optional<SeenBox> box = BoxOpenedBy([&] { QTest::keyClick(form.get(), Qt::Key_I); });
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->text.startsWith("Mirelkan "));
}

// The description comes from the command line and the folder from the environment: both are
// shown as the texts they are, and a long one is cut to fit the box.
TEST(InformationText, TextsFromOutsideArePlainAndKeptShort) {
    const std::string description = "s:0x0403:0x6001:<b>A50285BI</b>";
    const QString text = InformationText(0, {description, "/home/" + std::string(300, 'x')});
    EXPECT_TRUE(text.contains("Adapter driven: s:0x0403:0x6001:<b>A50285BI</b>\n"));
    EXPECT_TRUE(text.contains("FTDI adapters attached now: 0\n"));
    const QString memoryLine = text.split('\n').filter("Station memory: ").value(0);
    // Uncut, the line would have 322 characters: 16 of label and 306 of path. If the line were
    // missing, value(0) would be empty and pass here, but fail the next check.
    EXPECT_LT(memoryLine.size(), 120) << memoryLine.toStdString();
    EXPECT_TRUE(memoryLine.startsWith("Station memory: /home/xxx"));
}

TEST_F(InformationKey, TheBoxShowsEverythingAsPlainText) {
    // Destroys the fixture's form first; assigning alone would build the new one while the old one
    // still used the same radio.
    form.reset();
    form = std::make_unique<TForm1>(radio, errors,
                                    ProgramSetting{"s:0x0403:0x6001:<i>X</i>", "<b>folder</b>"});
    form->FormCreate();
    const std::optional<SeenBox> box = BoxOpenedBy([&] { Key("BitBtn13").click(); });
    ASSERT_TRUE(box);
    // text() returns the markup unchanged even when the box renders it, so the format has to be
    // checked as well.
    EXPECT_EQ(box->format, Qt::PlainText);
    EXPECT_TRUE(box->text.contains("Adapter driven: s:0x0403:0x6001:<i>X</i>"));
    EXPECT_TRUE(box->text.contains("Station memory: <b>folder</b>"));
}

}  // namespace
}  // namespace mirelkan::testing
