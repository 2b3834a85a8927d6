#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <string>

#include "app/termination_close.h"
#include "app/termination_hold.h"
#include "app/termination_signals.h"
#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

// The real error dialog, noting what it was asked to show.
class NotedDialog final : public ErrorReporter {
public:
    void ShowError(const QString& text) override {
        shown.push_back(text);
        ErrorDialog().ShowError(text);
    }
    std::vector<QString> shown;
};

// Qt's own warnings about the dialog may come before the line.
bool EndsWithLine(const std::string& text, const std::string& line) {
    return text == line + '\n' || text.ends_with('\n' + line + '\n');
}

QMessageBox* OpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr && box->isVisible() ? box : nullptr;
}

// Does something once an error dialog is up. A dialog still up two seconds later is clicked away,
// so that a test which leaves one open fails instead of waiting for ever.
class WhenADialogIsUp {
public:
    explicit WhenADialogIsUp(std::function<void(QMessageBox&)> action) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this, action] {
            QMessageBox* box = OpenBox();
            if (box == nullptr) return;
            if (!acted) {
                acted = true;
                action(*box);
            } else if (++overdue_ > 200) {
                clickedAway = true;
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll_.start();
    }
    bool acted = false;
    bool clickedAway = false;

private:
    QTimer poll_;
    int overdue_ = 0;
};

class Termination : public PanelTest {
protected:
    // The window as the program runs it: errors go through the termination close.
    void OpenWatched() {
        form = std::make_unique<TForm1>(radio, terminationClose, Setting());
        form->FormCreate();
        terminationClose.Watch(*form);
        form->show();
    }
    void MakeSlot10Unusable() {
        std::filesystem::remove(memory.KeyDirectory() / "10");
        std::filesystem::create_directories(memory.KeyDirectory() / "10");
    }
    bool NoWindowLeft() const {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) return false;
        return true;
    }

    TerminationSignals termination;
    NotedDialog dialog;
    TerminationClose terminationClose{termination, dialog};
};

// A signal caught before anyone listens is still delivered once the event loop runs.
TEST_F(Termination, TermClosesTheWindowWhichMutesTheTuner) {
    std::raise(SIGTERM);
    OpenWatched();
    port.Clear();

    EXPECT_TRUE(QTest::qWaitFor([this] { return !form->isVisible(); }));
    ASSERT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(SentWords()[0].SoundBit(), '0');
    EXPECT_TRUE(dialog.shown.empty());
}

// A signal sent while the program starts is held back, then caught once someone listens.
TEST(TerminationSignalsHeld, SignalHeldBeforeTheHandlersIsCaughtByThem) {
    HoldTerminationSignals();
    std::raise(SIGTERM);
    TerminationSignals termination;
    int received = 0;
    QObject::connect(&termination, &TerminationSignals::Received, [&received] { ++received; });

    EXPECT_TRUE(QTest::qWaitFor([&received] { return received == 1; }));
}

TEST_F(Termination, InterruptIsTreatedAsTermination) {
    int received = 0;
    QObject::connect(&termination, &TerminationSignals::Received, [&received] { ++received; });
    std::raise(SIGINT);

    EXPECT_TRUE(QTest::qWaitFor([&received] { return received == 1; }));
    EXPECT_TRUE(terminationClose.Requested());
}

TEST_F(Termination, TermWhileAnErrorDialogIsOpenDismissesItAndClosesTheWindow) {
    OpenWatched();
    port.Clear();
    WhenADialogIsUp raise([](QMessageBox&) { std::raise(SIGTERM); });
    Key("BitBtn1").click();  // a preset never stored: the dialog stays up until dismissed

    ASSERT_TRUE(raise.acted);
    EXPECT_FALSE(raise.clickedAway);
    EXPECT_EQ(dialog.shown, std::vector<QString>{"'' is not a valid integer value."});
    EXPECT_TRUE(QTest::qWaitFor([this] { return NoWindowLeft(); }));
    ASSERT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(SentWords()[0].SoundBit(), '0');
}

TEST_F(Termination, FailedSaveInATerminationCloseGoesToStandardErrorAndTheWindowStillCloses) {
    OpenWatched();
    port.Clear();
    MakeSlot10Unusable();
    WhenADialogIsUp watchdog([](QMessageBox&) {});
    ::testing::internal::CaptureStderr();
    std::raise(SIGTERM);
    const bool closed = QTest::qWaitFor([this] { return NoWindowLeft(); });
    const std::string standardError = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(closed);
    EXPECT_TRUE(dialog.shown.empty());
    EXPECT_EQ(standardError, "Failed to set data for '10'\n");
    EXPECT_TRUE(terminationClose.FailedAfterRequest());
    ASSERT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(SentWords()[0].SoundBit(), '0');
}

TEST_F(Termination, CloseButtonStillShowsTheDialogThenCloses) {
    OpenWatched();
    MakeSlot10Unusable();
    WhenADialogIsUp ok([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    ::testing::internal::CaptureStderr();
    form->close();
    const std::string standardError = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(dialog.shown, std::vector<QString>{"Failed to set data for '10'"});
    EXPECT_EQ(standardError.find("Failed"), std::string::npos) << standardError;
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(terminationClose.FailedAfterRequest());
}

// The user closed the window on a read-only store and the shutdown comes while that error is up:
// the close goes on once, with nothing sent twice.
TEST_F(Termination, TermWhileTheCloseErrorIsOpenFinishesThatClose) {
    OpenWatched();
    port.Clear();
    MakeSlot10Unusable();
    WhenADialogIsUp raise([](QMessageBox&) { std::raise(SIGTERM); });
    form->close();

    ASSERT_TRUE(raise.acted);
    EXPECT_FALSE(raise.clickedAway);
    EXPECT_EQ(dialog.shown, std::vector<QString>{"Failed to set data for '10'"});
    EXPECT_TRUE(QTest::qWaitFor([this] { return NoWindowLeft(); }));
    ASSERT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(SentWords()[0].SoundBit(), '0');
}

// The store cannot be read at start-up, and the signal comes while that error is on screen,
// before the window is shown: the window is closed as soon as it is built.
TEST_F(Termination, TermWhileTheStartUpErrorIsOpenClosesTheWindowOnceBuilt) {
    MakeSlot10Unusable();
    WhenADialogIsUp raise([](QMessageBox&) { std::raise(SIGTERM); });
    ::testing::internal::CaptureStderr();
    form = std::make_unique<TForm1>(radio, terminationClose, Setting());
    form->FormCreate();
    ASSERT_TRUE(raise.acted);
    EXPECT_FALSE(raise.clickedAway);
    ASSERT_TRUE(terminationClose.Requested());
    terminationClose.Watch(*form);
    const std::string standardError = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(dialog.shown, std::vector<QString>{"Invalid data type for '10'"});
    EXPECT_TRUE(EndsWithLine(standardError, "Failed to set data for '10'")) << standardError;
    EXPECT_TRUE(terminationClose.FailedAfterRequest());
    ASSERT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(SentWords()[0].SoundBit(), '0');
    EXPECT_TRUE(NoWindowLeft());
}

}  // namespace
}  // namespace mirelkan::testing
