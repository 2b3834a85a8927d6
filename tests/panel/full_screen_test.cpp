// The panel filling the screen, as in a car: an error never opens a box but shows in the display
// window and on standard error, and an armed MEMORY comes up by itself. Windowed, both stay as
// they were: the error dialog, and MEMORY latched until used.
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "panel/error_notice.h"
#include "panel/panel_on_screen.h"
#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

using namespace std::chrono_literals;

// What the process writes on standard error while it lives.
class StandardErrorCapture {
public:
    StandardErrorCapture() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~StandardErrorCapture() {
        Restore();
        std::fclose(file_);
    }
    std::string Text() {
        Restore();
        std::rewind(file_);
        std::string text;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;)
            text.append(buffer, n);
        return text;
    }

private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    std::FILE* file_;
    int saved_ = -1;
};

// The texts of the boxes that the steps opened, each closed at once so that the steps go on.
std::vector<QString> BoxesOpenedBy(const std::function<void()>& steps) {
    std::vector<QString> boxes;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        boxes.push_back(box->text());
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    steps();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(window) != nullptr && window->isVisible())
            boxes.push_back("still open: " + qobject_cast<QMessageBox*>(window)->text());
    return boxes;
}

// The real window with the program's own error routing, shown as asked.
class OnTheScreen : public PanelTest {
protected:
    void Show(Showing showing) {
        times.memoryDisarm = 50ms;
        times.notice = 300ms;
        form = std::make_unique<TForm1>(radio, panelErrors, Setting(), times);
        panelErrors.Watch(*form);
        PlacePanel(*form, showing);
        form->FormCreate();
        ShowPanel(*form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        port.Clear();
    }

    QLabel& Notice() const { return *form->findChild<QLabel*>("Label8"); }

    PanelErrors panelErrors;
};

struct ErrorCase {
    Showing showing;
    std::vector<QString> boxes;
    QString notice;  // empty: none shown
    bool onStandardError;
};

const std::string EmptyPresetLine = "'' is not a valid integer value.\n";

TEST_F(OnTheScreen, AnEmptyPresetShowsInTheDisplayFullScreenAndInTheDialogWindowed) {
    const ErrorCase cases[] = {
        {Showing::FullScreen, {}, "EMPTY", true},
        {Showing::Windowed, {"'' is not a valid integer value."}, "", false},
    };
    for (const ErrorCase& test : cases) {
        SCOPED_TRACE(test.showing == Showing::FullScreen ? "full screen" : "windowed");
        memory.SaveSlot(LastFrequencySlot, "115700000");
        Show(test.showing);
        StandardErrorCapture standardError;
        EXPECT_EQ(BoxesOpenedBy([&] { Key("BitBtn1").click(); }), test.boxes);
        EXPECT_EQ(Notice().isVisible(), !test.notice.isEmpty());
        if (!test.notice.isEmpty()) {
            EXPECT_EQ(Notice().text(), test.notice);
        }
        // Qt's own warnings may be there too.
        EXPECT_EQ(standardError.Text().find(EmptyPresetLine) != std::string::npos,
                  test.onStandardError);
        EXPECT_TRUE(port.Events().empty());

        // Every key goes on working, and the next change ends the notice.
        Key("BitBtn4").click();
        EXPECT_EQ(Text("Label2"), "FM 106.0");
        EXPECT_EQ(SentWords().size(), 1u);
        EXPECT_FALSE(Notice().isVisible());
    }
}

TEST_F(OnTheScreen, TheNoticeGoesAfterItsTime) {
    Show(Showing::FullScreen);
    StandardErrorCapture standardError;
    Key("BitBtn6").click();
    ASSERT_TRUE(Notice().isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Notice().isVisible(); }, 5000));
    EXPECT_EQ(Text("Label2"), "FM 105.0");
}

// The start's errors show as the panel will be shown: full screen, no box before it opens.
TEST_F(OnTheScreen, AnErrorOfTheStartFullScreenOpensNoBox) {
    memory.SaveSlot(LastFrequencySlot, "abc");
    StandardErrorCapture standardError;
    EXPECT_TRUE(BoxesOpenedBy([&] { Show(Showing::FullScreen); }).empty());
    EXPECT_EQ(Notice().text(), "BAD\nDATA");
    EXPECT_TRUE(Notice().isVisible());
    EXPECT_NE(standardError.Text().find("'abc' is not a valid integer value.\n"),
              std::string::npos);
}

TEST(ErrorNoticeText, AWordOrTwoForEachMessage) {
    const std::pair<QString, QString> cases[] = {
        {"'' is not a valid integer value.", "EMPTY"},
        {"'abc' is not a valid integer value.", "BAD\nDATA"},
        {"'98 200 000\n' is not a valid integer value.", "BAD\nDATA"},
        {"''' is not a valid integer value.", "BAD\nDATA"},
        {"Failed to set data for '10'", "NOT\nSAVED"},
        {"Failed to get data for '3'", "READ\nERROR"},
        {"Invalid data type for '10'", "READ\nERROR"},
        {"", "ERROR"},
        {"Something else.", "ERROR"},
    };
    for (const auto& [message, notice] : cases) EXPECT_EQ(ErrorNoticeText(message), notice);
}

// Every notice the display window may show fits it whole, at the plate's size and filling the
// screen.
TEST_F(OnTheScreen, EveryNoticeFitsTheDisplayWindow) {
    for (const Showing showing : {Showing::Windowed, Showing::FullScreen}) {
        Show(showing);
        for (const char* notice :
             {"EMPTY", "BAD\nDATA", "NOT\nSAVED", "READ\nERROR", "ERROR", "P8\nSTORED"}) {
            SCOPED_TRACE(notice);
            const QRect needed = QFontMetrics(Notice().font())
                                     .boundingRect(Notice().rect(), Qt::AlignCenter, notice);
            EXPECT_TRUE(Notice().rect().contains(needed))
                << needed.width() << 'x' << needed.height() << " in " << Notice().width() << 'x'
                << Notice().height();
        }
    }
}

struct MemoryCase {
    Showing showing;
    bool armedAfterItsTime;
};

// Full screen, MEMORY left armed comes up by itself, and the preset key tapped later recalls;
// windowed, it stays down and that key stores.
TEST_F(OnTheScreen, ArmedMemoryComesUpAfterItsTimeOnlyFullScreen) {
    const MemoryCase cases[] = {{Showing::FullScreen, false}, {Showing::Windowed, true}};
    for (const MemoryCase& test : cases) {
        SCOPED_TRACE(test.showing == Showing::FullScreen ? "full screen" : "windowed");
        memory.SaveSlot(SlotOfPresetKey(3), "98200000");
        memory.SaveSlot(LastFrequencySlot, "115700000");
        Show(test.showing);
        StandardErrorCapture standardError;
        Key("SpeedButton1").click();
        ASSERT_EQ(Text("Label6"), "MEMORY");
        // Many times its time: long enough for a timer that should not run to be caught.
        QTest::qWait(10 * times.memoryDisarm.count());
        EXPECT_EQ(Key("SpeedButton1").isChecked(), test.armedAfterItsTime);
        EXPECT_EQ(Text("Label6"), test.armedAfterItsTime ? "MEMORY" : "");

        Key("BitBtn7").click();
        EXPECT_EQ(memory.LoadSlot(SlotOfPresetKey(3)),
                  test.armedAfterItsTime ? "115700000" : "98200000");
        EXPECT_EQ(Text("Label2"), test.armedAfterItsTime ? "FM 105.0" : "FM 87.5");
    }
}

// Leaving the full screen leaves MEMORY latched; filling it again starts the count.
TEST_F(OnTheScreen, MemoryFollowsTheScreenItIsShownOn) {
    Show(Showing::FullScreen);
    Key("SpeedButton1").click();
    ToggleFullScreen(*form);
    ASSERT_FALSE(form->isFullScreen());
    QTest::qWait(10 * times.memoryDisarm.count());
    EXPECT_TRUE(Key("SpeedButton1").isChecked());

    ToggleFullScreen(*form);
    ASSERT_TRUE(form->isFullScreen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Key("SpeedButton1").isChecked(); }, 5000));
}

}  // namespace
}  // namespace mirelkan::testing
