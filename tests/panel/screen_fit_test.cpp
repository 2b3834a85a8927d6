// The panel on the screens of car PCs and desktops. Each run of this program has one screen, set
// up by CTest through the offscreen platform's configuration; MIRELKAN_SCREEN_FIT says what the
// window has to do on it: open "at-its-place", be "moved" inside (or "moved-up" on a bar screen),
// or be "scaled" down.

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <map>
#include <memory>

#include "panel/error_notice.h"
#include "panel/key_caps.h"
#include "panel/panel_face.h"
#include "panel/panel_on_screen.h"
#include "tests/panel/caption_clearance.h"
#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

using namespace std::chrono_literals;

struct Place {
    QRect rect;  // in the window, at the plate's own size
    int pixelSize;
};

class PanelOnScreen : public PanelTest {
protected:
    // The window, made but not yet shown, with its controls at the plate's own size noted.
    void Make() {
        form = std::make_unique<TForm1>(radio, errors, Setting(), times);
        form->FormCreate();
        for (QWidget* control : Controls())
            plate[control] = {InWindow(*control), control->font().pixelSize()};
        port.Clear();
    }

    void Show(Showing showing) {
        PlacePanel(*form, showing);
        ShowPanel(*form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    std::vector<QWidget*> Controls() const {
        std::vector<QWidget*> controls;
        for (QWidget* widget : form->findChildren<QWidget*>())
            if (!widget->objectName().isEmpty() && !widget->isWindow()) controls.push_back(widget);
        return controls;
    }

    QRect InWindow(const QWidget& control) const {
        return {control.mapTo(form.get(), QPoint(0, 0)), control.size()};
    }

    // Every control lies wholly in the area, at the place and size that the plate's scale gives
    // it, with its font scaled alike.
    void ExpectControlsInProportion(const QRect& area) const {
        const QRect picture = InWindow(*form->findChild<QWidget*>("Image1"));
        const qreal scale = qreal(picture.width()) / PlateSize.width();
        EXPECT_NEAR(picture.height(), PlateSize.height() * scale, 1);
        for (QWidget* control : Controls()) {
            SCOPED_TRACE(control->objectName().toStdString());
            const QRect now = InWindow(*control);
            const QRect global(control->mapToGlobal(QPoint(0, 0)), control->size());
            EXPECT_TRUE(area.contains(global)) << "at " << global.x() << ',' << global.y() << ' '
                                               << global.width() << 'x' << global.height();
            const Place& at = plate.at(control);
            EXPECT_NEAR(now.left(), picture.left() + at.rect.left() * scale, 1.5);
            EXPECT_NEAR(now.top(), picture.top() + at.rect.top() * scale, 1.5);
            EXPECT_NEAR(now.width(), at.rect.width() * scale, 1.5);
            EXPECT_NEAR(now.height(), at.rect.height() * scale, 1.5);
            EXPECT_NEAR(control->font().pixelSize(), at.pixelSize * scale, 1);
            EXPECT_LE(control->font().pixelSize(), at.pixelSize * scale);
        }
    }

    QScreen& Screen() const { return *form->screen(); }

    // Pixels of the window to a millimetre, as on a 7" 800x480 car-PC panel or denser.
    double PixelsPerMm() const {
        return std::max(5.25, Screen().physicalDotsPerInch() / Screen().devicePixelRatio() / 25.4);
    }

    // The ink of the text in the control's font, in millimetres.
    double InkMm(const QFont& font, const QString& text) const {
        return QFontMetricsF(font).tightBoundingRect(text).height() / PixelsPerMm();
    }

    // The full-screen face: every control on the screen, none over another, the whole covering
    // nine tenths of the screen each way; preset and step keys the largest targets, at least
    // 12 mm; the frequency at least 10 mm high, every text a driver reads at least 4 mm.
    void ExpectFullScreenFace() const {
        const QRect screen(QPoint(0, 0), form->size());
        QRect covered;
        std::vector<QRect> side;
        for (QWidget* control : Controls()) {
            if (!control->isVisible() || control->objectName() == "Image1") continue;
            SCOPED_TRACE(control->objectName().toStdString());
            const QRect at = InWindow(*control);
            EXPECT_TRUE(screen.contains(at));
            covered |= at;
            if (control->parentWidget() == form.get() && !qobject_cast<QLabel*>(control))
                side.push_back(at);
        }
        for (std::size_t i = 0; i < side.size(); ++i)
            for (std::size_t j = i + 1; j < side.size(); ++j)
                EXPECT_FALSE(side[i].intersects(side[j]));
        EXPECT_GE(covered.width(), 0.9 * screen.width());
        EXPECT_GE(covered.height(), 0.9 * screen.height());
        // The plate behind them to the screen's edges, not bands of black.
        const QImage shot = form->grab().toImage();
        for (const QPoint edge : {QPoint(1, screen.height() / 2), QPoint(screen.width() / 2, 1),
                                  QPoint(screen.width() - 2, screen.height() - 2)})
            EXPECT_NE(shot.pixelColor(edge * shot.devicePixelRatio()), QColor(Qt::black));

        const double perMm = PixelsPerMm();
        const QRect mute = InWindow(Key("SpeedButton2"));
        for (const char* name :
             {"BitBtn1", "BitBtn6", "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11",
              "BitBtn12", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5"}) {
            SCOPED_TRACE(name);
            const QRect key = InWindow(Key(name));
            EXPECT_GE(std::min(key.width(), key.height()) / perMm, 12.0);
            EXPECT_GE(key.width() * key.height(), mute.width() * mute.height());
        }
        for (QAbstractButton* key : form->findChildren<QAbstractButton*>()) {
            SCOPED_TRACE(key->text().toStdString());
            EXPECT_GE(InkMm(key->font(), key->text()), 4.0);
        }
        EXPECT_GE(InkMm(form->findChild<QLabel*>("Label2")->font(), "FM 105.0"), 10.0);
        const std::pair<const char*, QString> lines[] = {{"Label5", "MUTE"},
                                                         {"Label6", "MEMORY"},
                                                         {"Label7", "P3"},
                                                         {"Label9", "NO TUNER"},
                                                         {"Label8", "EMPTY"}};
        for (const auto& [name, text] : lines)
            EXPECT_GE(InkMm(form->findChild<QLabel*>(name)->font(), text), 4.0) << name;
    }

    // The key's name, measured as the rows its drawing adds to the key: under the numeral's cap,
    // at least 4 mm high on the screen.
    void ExpectNameUnderTheNumeral(RoundKey& key) const {
        const QString name = key.Name();
        const QImage named = key.grab().toImage();
        key.SetName(QString());
        const QImage plain = key.grab().toImage();
        key.SetName(name);
        int top = named.height(), bottom = -1;
        for (int y = 0; y < named.height(); ++y)
            for (int x = 0; x < named.width(); ++x)
                if (named.pixel(x, y) != plain.pixel(x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        const double ratio = named.devicePixelRatio();
        EXPECT_GE((bottom - top + 1) / ratio / PixelsPerMm(), 4.0);
        EXPECT_GE(top / ratio, key.height() - key.NameBand()) << "under the numeral";
    }

    std::map<QWidget*, Place> plate;
};

TEST_F(PanelOnScreen, TheWindowAndEveryControlLieOnTheScreenInProportion) {
    Make();
    Show(Showing::Windowed);
    const QRect available = Screen().availableGeometry();
    const QRect frame = form->frameGeometry();
    EXPECT_TRUE(available.contains(frame));
    ExpectControlsInProportion(available);

    const QString fit = qEnvironmentVariable("MIRELKAN_SCREEN_FIT");
    if (fit == "at-its-place") {
        EXPECT_EQ(form->pos(), QPoint(235, 140));
        EXPECT_EQ(form->size(), QSize(837, 320));
    } else if (fit == "moved") {
        EXPECT_EQ(form->size(), QSize(837, 320));
        // Moved the least: to the right-hand edge, and no lower than its place.
        EXPECT_EQ(frame.right(), available.right());
        EXPECT_EQ(frame.top(), 140);
    } else if (fit == "moved-up") {
        EXPECT_EQ(form->size(), QSize(837, 320));
        EXPECT_EQ(frame.left(), 235);
        EXPECT_EQ(frame.bottom(), available.bottom());
    } else if (fit == "scaled") {
        EXPECT_LT(form->width(), 837);
        // As large as fits: the frame spans the area's width or its height.
        EXPECT_TRUE(frame.width() >= available.width() - 1 ||
                    frame.height() >= available.height() - 1)
            << frame.width() << 'x' << frame.height();
    } else {
        FAIL() << "MIRELKAN_SCREEN_FIT is not set";
    }
}

TEST_F(PanelOnScreen, FullScreenTheFaceFillsTheScreenWithoutAFrame) {
    Make();
    Show(Showing::FullScreen);
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form->frameGeometry(), Screen().geometry());
    ExpectFullScreenFace();
}

// Scaled with the panel, and drawn at the screen's resolution, captions keep clear of their rims.
TEST_F(PanelOnScreen, CaptionsStayClearOfTheirRimsAtTheScaleShown) {
    Make();
    for (const Showing showing : {Showing::Windowed, Showing::FullScreen}) {
        Show(showing);
        for (QAbstractButton* key : form->findChildren<QAbstractButton*>()) {
            SCOPED_TRACE(key->text().toStdString());
            const Clearance clear = CaptionClearance(*key, form->devicePixelRatioF());
            EXPECT_GE(clear.Least(), 2.0) << "left " << clear.left << ", right " << clear.right
                                          << ", top " << clear.top << ", bottom " << clear.bottom;
        }
        form = std::make_unique<TForm1>(radio, errors, Setting(), times);
        form->FormCreate();
    }
}

// Scaled with the panel, the readouts still show their texts whole.
TEST_F(PanelOnScreen, ReadoutsShowTheirWholeTextsAtTheScaleShown) {
    Make();
    for (const Showing showing : {Showing::Windowed, Showing::FullScreen}) {
        Show(showing);
        for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
            const auto* label = form->findChild<QLabel*>(name);
            EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(label->text()), label->width())
                << name << " \"" << label->text().toStdString() << "\" at "
                << label->font().pixelSize() << " px";
        }
        form = std::make_unique<TForm1>(radio, errors, Setting(), times);
        form->FormCreate();
    }
}

// Full screen the window covers the screen exactly, whether or not a window manager runs. (The
// offscreen platform keeps a made-up frame on a window that was framed before: its client area
// is what covers the screen.)
void ExpectFillsTheScreen(const QWidget& form) {
    EXPECT_TRUE(form.isFullScreen());
    EXPECT_EQ(form.geometry(), form.screen()->geometry());
    if (QGuiApplication::platformName() == "xcb") {
        EXPECT_EQ(form.frameGeometry(), form.screen()->geometry());
    }
}

// Windowed again: framed, wholly in the available area, at the plate's size or scaled down.
void ExpectWindowed(const QWidget& form) {
    EXPECT_FALSE(form.isFullScreen());
    EXPECT_FALSE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.screen()->availableGeometry().contains(form.frameGeometry()));
    EXPECT_LE(form.width(), PlateSize.width());
    EXPECT_NEAR(form.height(), form.width() * PlateSize.height() / PlateSize.width(), 1);
}

class KeysOnScreen : public PanelOnScreen {
protected:
    void Activate() {
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

TEST_F(KeysOnScreen, F11FillsTheScreenAndLeavesItEscapeOnlyLeavesIt) {
    Make();
    Show(Showing::Windowed);
    Activate();
    QTest::keyClick(form.get(), Qt::Key_Escape);
    ExpectWindowed(*form);

    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Activate();
    ExpectFillsTheScreen(*form);
    ExpectFullScreenFace();

    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Activate();
    ExpectWindowed(*form);
    ExpectControlsInProportion(Screen().availableGeometry());

    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Activate();
    QTest::keyClick(form.get(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ExpectWindowed(*form);
    EXPECT_TRUE(port.Events().empty());
}

// The "i" box with its licences open lies wholly on the screen, windowed or not; over a panel
// filling the screen its text stands at least 4 mm high, read from the driver's seat, and what
// the screen has no room for scrolls.
TEST_F(KeysOnScreen, TheInformationBoxWithItsDetailsFitsTheScreen) {
    for (const Showing showing : {Showing::Windowed, Showing::FullScreen}) {
        SCOPED_TRACE(showing == Showing::FullScreen ? "full screen" : "windowed");
        Make();
        Show(showing);
        QRect box;
        double textMm = 0;
        bool scrolled = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (open == nullptr || !open->isVisible()) return;
            for (QAbstractButton* button : open->buttons())
                if (button->text() == QMessageBox::tr("Show Details...") && box.isEmpty()) {
                    button->click();
                    box = QRect(0, 0, 1, 1);
                    return;
                }
            box = open->frameGeometry();
            const QLabel& text = *open->findChild<QLabel*>("qt_msgbox_label");
            textMm = InkMm(text.font(), "MIRELKAN");
            // The whole text is there to scroll to, none of it cut off.
            auto* scroll = qobject_cast<QScrollArea*>(text.parentWidget()->parentWidget());
            scrolled = scroll != nullptr && text.height() >= text.heightForWidth(text.width());
            open->button(QMessageBox::Ok)->click();
        });
        poll.start();
        Key("BitBtn13").click();
        EXPECT_TRUE(Screen().availableGeometry().contains(box))
            << box.x() << ',' << box.y() << ' ' << box.width() << 'x' << box.height();
        if (showing == Showing::FullScreen) {
            EXPECT_GE(textMm, 4.0);
            EXPECT_TRUE(scrolled);
            EXPECT_EQ(box, Screen().geometry());
        }
    }
}

// The "i" box opened and closed again with its OK key.
void OpenAndCloseTheInformationBox(QWidget& form) {
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [] {
        auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (open != nullptr && open->isVisible()) open->button(QMessageBox::Ok)->click();
    });
    poll.start();
    form.findChild<QAbstractButton*>("BitBtn13")->click();
}

class FacesOnScreen : public KeysOnScreen {
protected:
    void SetUp() override { times.nightCheck = 1ms; }

    // The window as a panel opened in this face shows it, freshly made.
    QImage Started(Showing showing, bool dark) {
        night.SetOn(dark);
        Make();
        form->FollowNight(night);
        Show(showing);
        return form->grab().toImage();
    }

    void Wait() {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QApplication::processEvents();
    }

    // To the other showing and back (F11 twice), with the "i" box opened and closed between.
    void ThereAndBack() {
        for (int press = 0; press < 2; ++press) {
            ToggleFullScreen(*form);
            Wait();
            OpenAndCloseTheInformationBox(*form);
        }
        Wait();
    }
};

// Pixels of the picture that differ from the reference's; at a fractional scale, not counting the
// last row and column, which the window covers only in part.
int Differing(const QImage& picture, const QImage& reference, const QSize& window) {
    if (picture.size() != reference.size()) return picture.width() * picture.height();
    const QSizeF whole = QSizeF(window) * picture.devicePixelRatio();
    const int width = static_cast<int>(std::floor(whole.width() + 1e-6));
    const int height = static_cast<int>(std::floor(whole.height() + 1e-6));
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) differing += picture.pixel(x, y) != reference.pixel(x, y);
    return differing;
}

// However the night face is reached (N, "night on" over the bus, the clock's window) and however
// the window moves between the full screen and the window meanwhile, with a box opened and closed
// between, the panel shows just what a panel started at night shows; and back, just what one
// started by day shows.
TEST_F(FacesOnScreen, EachFaceHoldsThroughEveryWayThereAndBack) {
    const std::pair<const char*, std::function<void(bool)>> ways[] = {
        {"N",
         [this](bool) {
             QApplication::setActiveWindow(form.get());
             ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
             QTest::keyClick(form.get(), Qt::Key_N);
         }},
        {"night on|off", [this](bool dark) { night.SetOn(dark); }},
        {"night auto",
         [this](bool dark) {
             night.Follow({10 * 60, 14 * 60});
             minuteOfDay = dark ? 12 * 60 : 15 * 60;
             const PanelFace face = dark ? PanelFace::Night : PanelFace::Day;
             ASSERT_TRUE(QTest::qWaitFor([&] { return FaceOf(*form) == face; }));
         }},
    };
    for (const Showing showing : {Showing::Windowed, Showing::FullScreen}) {
        const QImage dayFace = Started(showing, false);
        const QImage nightFace = Started(showing, true);
        for (const auto& [way, wear] : ways) {
            SCOPED_TRACE(std::string(way) +
                         (showing == Showing::FullScreen ? ", full screen" : ", windowed"));
            minuteOfDay = 12 * 60;
            Started(showing, false);
            wear(true);
            ASSERT_EQ(FaceOf(*form), PanelFace::Night);
            ThereAndBack();
            EXPECT_EQ(Differing(form->grab().toImage(), nightFace, form->size()), 0) << "by night";
            wear(false);
            ASSERT_EQ(FaceOf(*form), PanelFace::Day);
            ThereAndBack();
            EXPECT_EQ(Differing(form->grab().toImage(), dayFace, form->size()), 0)
                << "by day again";
        }
    }
    EXPECT_TRUE(errors.shown.empty());
}

// An error with no panel to show it (its start failed) is a sheet of the car face when the panel
// was to fill the screen, and the desktop's box when it was to be windowed.
TEST_F(KeysOnScreen, AnErrorBeforeAFullScreenPanelIsASheetOfTheCarFace) {
    Make();
    for (const bool fullScreen : {true, false}) {
        SCOPED_TRACE(fullScreen ? "full screen" : "windowed");
        PanelErrors shown;
        shown.StartsFullScreen(fullScreen);
        bool seen = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (seen || open == nullptr || !open->isVisible()) return;
            seen = true;
            EXPECT_EQ(bool(open->windowFlags() & Qt::FramelessWindowHint), fullScreen);
            if (!fullScreen) {
                open->button(QMessageBox::Ok)->click();
                return;
            }
            EXPECT_EQ(open->frameGeometry(), Screen().geometry());
            const QLabel& text = *open->findChild<QLabel*>("qt_msgbox_label");
            EXPECT_GE(InkMm(text.font(), "MIRELKAN"), 4.0);
            const QAbstractButton& ok = *open->button(QMessageBox::Ok);
            EXPECT_GE(std::min(ok.width(), ok.height()) / PixelsPerMm(), 12.0);
            QTest::mouseClick(const_cast<QLabel*>(&text), Qt::LeftButton);
        });
        poll.start();
        shown.ShowError("Failed to set data for '10'.");
        EXPECT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// Started full screen, the window has the keyboard without anyone clicking it first: a car PC
// without a window manager has nobody else to give it.
TEST_F(KeysOnScreen, FullScreenTheWindowHasTheKeyboardFromTheStart) {
    Make();
    Show(Showing::FullScreen);
    ExpectFillsTheScreen(*form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

// A key pressed on the X server's own keyboard, as a keyboard or a steering wheel's buttons press
// it: it goes to whichever window the server gives the focus, not to one the test names.
void PressOnServer(const char* key) { ASSERT_EQ(QProcess::execute("xdotool", {"key", key}), 0); }

// After a box over the panel closes with Return, the keys work at once: on a bare X nobody but
// the panel hands the focus back. Every wait is bounded only so that a dead key fails.
TEST_F(KeysOnScreen, AfterABoxClosesEveryKeyWorksAtOnce) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "keys pressed on an X server";
    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"the i box", [] { PressOnServer("i"); }},
        {"the error box",
         [] {
             QTimer::singleShot(0, [] { ErrorDialog().ShowError("Failed to set data for '10'."); });
         }},
    };
    for (const Showing showing : {Showing::FullScreen, Showing::Windowed}) {
        for (const auto& [box, open] : boxes) {
            SCOPED_TRACE(std::string(box) +
                         (showing == Showing::FullScreen ? ", full screen" : ""));
            Make();
            Show(showing);
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            bool closed = false;
            QTimer poll;
            poll.setInterval(20);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget* open = QApplication::activeModalWidget();
                if (closed || open == nullptr || !open->isActiveWindow()) return;
                closed = true;
                PressOnServer("Return");
            });
            poll.start();
            open();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return closed && QApplication::activeModalWidget() == nullptr; }, 10'000));
            poll.stop();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return QGuiApplication::focusWindow() == form->windowHandle(); }, 10'000))
                << "the keyboard's focus went elsewhere";
            const QString before = Text("Label4");
            PressOnServer("Right");
            ASSERT_TRUE(QTest::qWaitFor([&] { return Text("Label4") != before; }, 10'000));
            EXPECT_EQ(Text("Label4").toLongLong() - before.toLongLong(), 100'000);
            const QString stepped = Text("Label4");
            PressOnServer("XF86AudioForward");
            ASSERT_TRUE(QTest::qWaitFor([&] { return Text("Label4") != stepped; }, 10'000));
            EXPECT_EQ(Text("Label4").toLongLong() - stepped.toLongLong(), 100'000);
        }
    }
}

// A touch screen's tap reaches a key as the mouse's click does, through Qt's mouse events made
// from touches that no widget takes.
class TouchOnFullScreen : public PanelOnScreen {
protected:
    void SetUp() override {
        times.hold = 200ms;
        Make();
        Show(Showing::FullScreen);
    }

    QPoint CentreOf(const char* key) const { return InWindow(Key(key)).center(); }

    // Qt registers the device but leaves it to its maker to delete.
    const std::unique_ptr<QPointingDevice> screen{QTest::createTouchDevice()};
};

TEST_F(TouchOnFullScreen, ATapPressesAKeyAsAClickDoes) {
    // A tap is over long before a step key starts repeating, however long a busy machine keeps
    // the panel from running between the finger's press and its lift.
    Key("BitBtn4").setAutoRepeatDelay(3'600'000);
    QTest::touchEvent(form.get(), screen.get()).press(0, CentreOf("BitBtn4"));
    QTest::touchEvent(form.get(), screen.get()).release(0, CentreOf("BitBtn4"));
    EXPECT_EQ(Text("Label2"), "FM 106.0");
    EXPECT_EQ(SentWords().size(), 1u);

    QTest::touchEvent(form.get(), screen.get()).press(0, CentreOf("SpeedButton2"));
    QTest::touchEvent(form.get(), screen.get()).release(0, CentreOf("SpeedButton2"));
    EXPECT_TRUE(Key("SpeedButton2").isChecked());
    EXPECT_EQ(SentWords().size(), 3u);
    EXPECT_EQ(SentWords().back().SoundBit(), '0');
}

TEST_F(TouchOnFullScreen, HoldingAStepKeyRepeatsUntilTheFingerLifts) {
    QTest::touchEvent(form.get(), screen.get()).press(0, CentreOf("BitBtn3"));
    // Bounded only so that a key that never repeats fails instead of hanging.
    EXPECT_TRUE(QTest::qWaitFor([&] { return SentWords().size() >= 3; }, 10'000));
    QTest::touchEvent(form.get(), screen.get()).release(0, CentreOf("BitBtn3"));
    const std::size_t held = SentWords().size();
    QTest::qWait(2 * Key("BitBtn3").autoRepeatInterval());
    EXPECT_EQ(SentWords().size(), held);
    EXPECT_EQ(Text("Label4"), QString::number(115'700'000 + 100'000 * held));
}

// Holding a preset key stores the station, and the display window says so on its glass.
TEST_F(TouchOnFullScreen, HoldingAPresetKeyStoresItWithANoticeOnTheGlass) {
    const QPoint at = CentreOf("BitBtn9");
    QTest::touchEvent(form.get(), screen.get()).press(0, at);
    const QLabel& notice = *form->findChild<QLabel*>("Label8");
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice.isVisible(); }, 10'000));
    QTest::touchEvent(form.get(), screen.get()).release(0, at);
    EXPECT_EQ(notice.text(), "P5\nSTORED");
    EXPECT_EQ(memory.LoadSlot(SlotOfPresetKey(5)), Text("Label4").toStdString());
    const QRect needed =
        QFontMetrics(notice.font()).boundingRect(notice.rect(), Qt::AlignCenter, notice.text());
    EXPECT_TRUE(notice.rect().contains(needed));
    EXPECT_GE(InkMm(notice.font(), "STORED"), 4.0);
    EXPECT_TRUE(port.Events().empty());
}

// The lit preset key, the only one named, carries its station's name under its numeral.
TEST_F(PanelOnScreen, FullScreenTheLitPresetKeyShowsItsStationsName) {
    memory.SaveSlot(SlotOfPresetKey(3), "115700000");
    memory.SaveName(SlotOfPresetKey(3), "Radio Paradise");
    Make();
    Show(Showing::FullScreen);
    auto& key = static_cast<RoundKey&>(Key("BitBtn7"));
    ASSERT_EQ(key.Name(), "Radio Paradise");
    ExpectNameUnderTheNumeral(key);
}

// Every preset key carries its station's name, whole where it fits, under its numeral and at
// least 4 mm high; two names that differ only in their last letters look apart.
TEST_F(PanelOnScreen, FullScreenEveryPresetKeyShowsItsStationsName) {
    const char* const names[] = {"Klassik Radio",  "Deutschlandfunk", "Radio Paradise",
                                 "Radio Paradies", "BBC Radio 4",     "Jazz FM",
                                 "NDR 2",          "Bayern 3"};
    for (int key = 1; key <= 8; ++key) {
        memory.SaveSlot(SlotOfPresetKey(key), std::to_string(InitialFrequency + key * 100'000));
        memory.SaveName(SlotOfPresetKey(key), names[key - 1]);
    }
    memory.SaveSlot(LastFrequencySlot, std::to_string(InitialFrequency + 3 * 100'000));
    Make();
    Show(Showing::FullScreen);
    const char* const keys[] = {"BitBtn1", "BitBtn6",  "BitBtn7",  "BitBtn8",
                                "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12"};
    for (int key = 0; key < 8; ++key) {
        SCOPED_TRACE(keys[key]);
        auto& preset = static_cast<RoundKey&>(Key(keys[key]));
        ASSERT_EQ(preset.Name(), names[key]);
        ExpectNameUnderTheNumeral(preset);
    }
    auto& paradise = static_cast<RoundKey&>(Key("BitBtn7"));
    const QImage one = paradise.grab().toImage();
    paradise.SetName("Radio Paradies");
    EXPECT_NE(paradise.grab().toImage(), one) << "\"Radio Paradise\" looks like \"Radio Paradies\"";

    // The station playing, whole in the readout panel under the frequency, even where its key
    // has to cut it.
    const QLabel& playing = *form->findChild<QLabel*>("Label10");
    const QRect panel = InWindow(*form->findChild<QWidget*>("Panel1"));
    for (const int key : {3, 2}) {
        Key(keys[key - 1]).click();
        SCOPED_TRACE(names[key - 1]);
        EXPECT_TRUE(playing.isVisible());
        EXPECT_EQ(playing.text(), names[key - 1]);
        EXPECT_TRUE(panel.contains(InWindow(playing)));
        EXPECT_LE(QFontMetricsF(playing.font()).horizontalAdvance(playing.text()), playing.width());
        EXPECT_GE(InkMm(playing.font(), "Radio"), 4.0);
    }
}

// Full screen the pointer is not drawn until the mouse moves, and hides again once it is still;
// windowed it is the desktop's.
TEST_F(PanelOnScreen, FullScreenThePointerShowsOnlyWhileTheMouseMoves) {
    times.pointerStill = 50ms;
    Make();
    Show(Showing::FullScreen);
    const auto hidden = [this] { return form->cursor().shape() == Qt::BlankCursor; };
    EXPECT_TRUE(hidden());
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Key("BitBtn7").mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&Key("BitBtn7"), &move);
    EXPECT_FALSE(hidden());
    // Bounded only so that a pointer that never hides fails.
    EXPECT_TRUE(QTest::qWaitFor(hidden, 10'000));
    ToggleFullScreen(*form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_FALSE(hidden());
}

// On the car face an armed MEMORY is seen at a glance: the key framed in amber all round, and
// "MEMORY" in the display window in the same amber; windowed, the faceplate's own look.
TEST_F(PanelOnScreen, FullScreenAnArmedMemoryGlowsOnItsKeyAndOnTheGlass) {
    Make();
    Show(Showing::FullScreen);
    QAbstractButton& memoryKey = Key("SpeedButton1");
    const QColor amber = ColourOf(front::InksFor(PanelFace::Day).warning);
    const auto amberPixels = [&] {
        const QImage picture = memoryKey.grab().toImage();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y) == amber;
        return count;
    };
    const int before = amberPixels();
    memoryKey.click();
    ASSERT_TRUE(memoryKey.isChecked());
    const QLabel& onGlass = *form->findChild<QLabel*>("Label6");
    EXPECT_EQ(onGlass.text(), "MEMORY");
    EXPECT_EQ(onGlass.palette().color(QPalette::WindowText), amber);
    const qreal ratio = memoryKey.devicePixelRatioF();
    EXPECT_GE(amberPixels() - before, 2 * (memoryKey.width() + memoryKey.height()) * ratio);
    memoryKey.click();
    EXPECT_EQ(amberPixels(), before);
}

// The keys make room for names with the first name given, and give it back with the last gone.
TEST_F(PanelOnScreen, FullScreenTheKeysKeepABandForNamesOnlyWhileThereAreNames) {
    Make();
    Show(Showing::FullScreen);
    const auto& key = static_cast<const RoundKey&>(Key("BitBtn12"));
    EXPECT_EQ(key.NameBand(), 0);
    radio.NamePreset(2, "Jazz FM");
    EXPECT_GT(key.NameBand(), 0);
    radio.NamePreset(2, "");
    EXPECT_EQ(key.NameBand(), 0);
}

// Every preset cap sits in the plate's chrome ring, drawn at the screen's resolution: across the
// middle of the cap, from the key's edge, the bright ring, the dark socket, then the bright cap.
TEST_F(PanelOnScreen, FullScreenEveryPresetCapSitsInItsRing) {
    Make();
    Show(Showing::FullScreen);
    const QImage shot = form->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    for (const char* name : {"BitBtn1", "BitBtn6", "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10",
                             "BitBtn11", "BitBtn12"}) {
        SCOPED_TRACE(name);
        auto& key = static_cast<RoundKey&>(Key(name));
        const QRect at = InWindow(key);
        const int round = std::min(at.width(), at.height() - key.NameBand());
        const int y = std::lround((at.top() + (at.height() - key.NameBand()) / 2) * ratio);
        // Up to the numeral's side of the cap.
        const int end = std::lround((at.center().x() - round / 4) * ratio);
        int runs = 0;
        bool bright = false;
        for (int x = std::lround(at.left() * ratio); x < end; ++x) {
            const bool now = qGray(shot.pixel(x, y)) > 120;
            runs += now && !bright;
            bright = now;
        }
        EXPECT_EQ(runs, 2);
    }
}

// Without the board, "NO TUNER" stands on the glass, readable.
TEST_F(PanelOnScreen, FullScreenNoTunerStandsOnTheGlass) {
    port.devices = 0;
    Make();
    Show(Showing::FullScreen);
    const QLabel& sign = *form->findChild<QLabel*>("Label9");
    EXPECT_EQ(sign.text(), "NO TUNER");
    EXPECT_TRUE(sign.isVisible());
    EXPECT_LE(QFontMetricsF(sign.font()).horizontalAdvance(sign.text()), sign.width());
    EXPECT_GE(InkMm(sign.font(), sign.text()), 4.0);
}

// The night face full screen: the plate, its keys and its glass all dimmed, no white left.
TEST_F(PanelOnScreen, FullScreenTheNightFaceIsFarDimmer) {
    Make();
    form->FollowNight(night);
    Show(Showing::FullScreen);
    const auto meanGrey = [this] {
        const QImage picture = form->grab().toImage();
        double sum = 0;
        int brightest = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const int grey = qGray(picture.pixel(x, y));
                sum += grey;
                brightest = std::max(brightest, grey);
            }
        return std::pair(sum / (picture.width() * picture.height()), brightest);
    };
    const double day = meanGrey().first;
    night.SetOn(true);
    const auto [dark, brightest] = meanGrey();
    EXPECT_LT(dark, day / 3) << "day " << day << ", night " << dark;
    // Nothing brighter than the night's amber ink.
    EXPECT_LE(brightest, qGray(ColourOf(front::InksFor(PanelFace::Night).display).rgb()) + 2);
}

// Over the car face the "i" box is part of it: no frame, an OK key a finger hits (at least
// 12 mm each way), its text, taller than a short screen, scrolled by a drag over it of the mouse
// or of a finger while it stays open, and closed by a tap on its text or by "i" again.
TEST_F(TouchOnFullScreen, TheInformationBoxIsPartOfTheCarFace) {
    const std::pair<const char*, std::function<void(QMessageBox&)>> closings[] = {
        {"a tap on its text",
         [](QMessageBox& box) {
             QTest::mouseClick(box.findChild<QLabel*>("qt_msgbox_label"), Qt::LeftButton);
         }},
        {"i again", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_I); }},
    };
    for (const auto& [closing, close] : closings) {
        SCOPED_TRACE(closing);
        bool seen = false;
        int tries = 0;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (open == nullptr || !open->isVisible()) return;
            if (!seen) {
                seen = true;
                EXPECT_TRUE(open->windowFlags() & Qt::FramelessWindowHint);
                const QAbstractButton& ok = *open->button(QMessageBox::Ok);
                EXPECT_GE(std::min(ok.width(), ok.height()) / PixelsPerMm(), 12.0);
                QScrollArea& scroll = *open->findChild<QScrollArea*>("CarFaceBoxScroll");
                const QScrollBar& bar = *scroll.verticalScrollBar();
                if (Screen().geometry().height() <= 480) {
                    EXPECT_GT(bar.maximum(), 0) << "the text fits the screen";
                }
                // On the box's own window, which covers the screen and does not move.
                QWindow& window = *open->windowHandle();
                const QPoint from =
                    scroll.viewport()->mapTo(open, scroll.viewport()->rect().center());
                QTest::mousePress(&window, Qt::LeftButton, {}, from);
                QTest::mouseMove(&window, from - QPoint(0, 50));
                QTest::mouseMove(&window, from - QPoint(0, 100));
                QTest::mouseRelease(&window, Qt::LeftButton, {}, from - QPoint(0, 100));
                const int mouse = std::min(100, bar.maximum());
                EXPECT_EQ(bar.value(), mouse) << "after the mouse's drag";
                QTest::touchEvent(open, screen.get()).press(0, from);
                QTest::touchEvent(open, screen.get()).move(0, from + QPoint(0, 30));
                QTest::touchEvent(open, screen.get()).move(0, from + QPoint(0, 60));
                QTest::touchEvent(open, screen.get()).release(0, from + QPoint(0, 60));
                EXPECT_EQ(bar.value(), std::max(0, mouse - 60)) << "after the finger's drag";
                if (!open->isVisible()) {
                    ADD_FAILURE() << "a drag closed the box";
                    return;
                }
            }
            // Again until it closes: a key reaches the box's shortcut only once the box is the
            // active window, which a slow machine may not have made it yet. Bounded only so that
            // a box that never closes fails rather than holds the test.
            if (++tries > 1500) {
                ADD_FAILURE() << "the box did not close";
                open->reject();
                return;
            }
            close(*open);
        });
        poll.start();
        Key("BitBtn13").click();
        EXPECT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// Without a keyboard in the car, holding "i" leaves the full screen; a tap still opens its box.
TEST_F(TouchOnFullScreen, HoldingILeavesTheFullScreenAndFillsItAgain) {
    for (const bool full : {false, true}) {
        const QPoint at = CentreOf("BitBtn13");
        QTest::touchEvent(form.get(), screen.get()).press(0, at);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->isFullScreen() == full; }, 10'000));
        QTest::touchEvent(form.get(), screen.get()).release(0, at);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTest::qWait(50);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(Key("BitBtn13").isDown());
        if (full) {
            ExpectFillsTheScreen(*form);
        } else {
            ExpectWindowed(*form);
        }
    }
    EXPECT_TRUE(port.Events().empty());
    EXPECT_TRUE(errors.shown.empty());
}

}  // namespace
}  // namespace mirelkan::testing
