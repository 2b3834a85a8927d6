// The night face on the real window: switched by N, by the clock and kept; dim, and its captions
// still readable, as measured on the pixels the window draws.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "panel/panel_face.h"
#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

// WCAG 2 relative luminance of a pixel, 0 for black to 1 for white.
double Luminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

double Contrast(double one, double other) {
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

double MeanLuminance(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += Luminance(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

QImage Picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The contrast of a control's text against what lies under it, as the window shows it: the
// pixels the text changes in the window, drawn with and without it; of those, the tenth of the
// text's pixels that stand out most (the rest are the edges the text is smoothed with) against the
// median of what they cover.
double CaptionContrast(QWidget& control, const std::function<void(const QString&)>& setText,
                       const QString& text) {
    QWidget& window = *control.window();
    const QRect area(control.mapTo(&window, QPoint(0, 0)), control.size());
    const QImage with = Picture(window).copy(area);
    setText(QString());
    const QImage without = Picture(window).copy(area);
    setText(text);
    std::vector<double> under;
    std::vector<double> ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                under.push_back(Luminance(without.pixel(x, y)));
                ink.push_back(Luminance(with.pixel(x, y)));
            }
    if (ink.empty()) return 0;
    const double background = Median(under);
    std::vector<double> contrasts;
    for (const double pixel : ink) contrasts.push_back(Contrast(pixel, background));
    std::sort(contrasts.begin(), contrasts.end());
    return contrasts[contrasts.size() * 9 / 10];
}

class NightPanel : public PanelTest {
protected:
    void OpenFollowingNight() {
        Open();
        form->FollowNight(night);
    }
    void PressN() {
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_N);
    }
    bool Dark() const { return FaceOf(*form) == PanelFace::Night; }
};

TEST_F(NightPanel, NSwitchesTheFaceAndTheStoreKeepsIt) {
    OpenFollowingNight();
    EXPECT_FALSE(Dark());
    PressN();
    EXPECT_TRUE(Dark());
    EXPECT_EQ(memory.LoadValue("Night"), "1");
    form.reset();

    NightFace again(memory, [] { return 12 * 60; });
    Open();
    form->FollowNight(again);
    EXPECT_TRUE(Dark());
    PressN();
    EXPECT_FALSE(Dark());
    EXPECT_EQ(memory.LoadValue("Night"), "0");
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(NightPanel, FollowsTheClockInItsWindow) {
    times.nightCheck = std::chrono::milliseconds(1);
    memory.SaveValue("NightAuto", "19:00 07:00");
    minuteOfDay = 18 * 60 + 59;
    OpenFollowingNight();
    EXPECT_FALSE(Dark());
    minuteOfDay = 19 * 60;
    EXPECT_TRUE(QTest::qWaitFor([&] { return Dark(); }));
    minuteOfDay = 7 * 60;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Dark(); }));
}

TEST_F(NightPanel, IsFarDimmerThanTheDayFace) {
    OpenFollowingNight();
    const double day = MeanLuminance(Picture(*form));
    night.SetOn(true);
    const double dark = MeanLuminance(Picture(*form));
    EXPECT_LT(dark, day / 3) << "day " << day << ", night " << dark;
    // No white left anywhere: nothing brighter than the captions' ink.
    const QImage picture = Picture(*form);
    double brightest = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            brightest = std::max(brightest, Luminance(picture.pixel(x, y)));
    EXPECT_LT(brightest, 0.35);
}

TEST_F(NightPanel, CaptionsAndTheDisplayStayReadable) {
    memory.SaveSlot(SlotOfPresetKey(3), std::to_string(InitialFrequency));
    OpenFollowingNight();
    night.SetOn(true);
    for (QAbstractButton* key : form->findChildren<QAbstractButton*>()) {
        const QString caption = key->text();
        const double contrast = CaptionContrast(
            *key, [key](const QString& text) { key->setText(text); }, caption);
        EXPECT_GE(contrast, 4.5) << key->objectName().toStdString() << " " << caption.toStdString();
    }
    for (const char* name : {"Label2", "Label7"}) {
        auto* label = form->findChild<QLabel*>(name);
        const QString text = label->text();
        ASSERT_FALSE(text.isEmpty()) << name;
        const double contrast = CaptionContrast(
            *label, [label](const QString& shown) { label->setText(shown); }, text);
        EXPECT_GE(contrast, 4.5) << name << " " << text.toStdString();
    }
}

// The picture of a modal box the steps open, taken while it is open; the box is then closed so
// that the steps go on.
QImage PictureOfTheBoxOpenedBy(const std::function<void()>& steps) {
    QImage picture;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        picture = Picture(*box);
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    steps();
    return picture;
}

double MeanLuminanceOf(QWidget& part) {
    QWidget& window = *part.window();
    return MeanLuminance(
        Picture(window).copy(QRect(part.mapTo(&window, QPoint(0, 0)), part.size())));
}

// By night no part of what the panel shows is lighter than the faceplate's lightest key: not the
// "i" box, an error box, a notice or the focus mark, each measured as a whole.
TEST_F(NightPanel, NothingShownIsLighterThanTheLightestKey) {
    memory.SaveSlot(SlotOfPresetKey(3), std::to_string(InitialFrequency));
    OpenFollowingNight();
    night.SetOn(true);
    double lightestKey = 0;
    for (QAbstractButton* key : form->findChildren<QAbstractButton*>())
        lightestKey = std::max(lightestKey, MeanLuminanceOf(*key));

    std::vector<std::pair<std::string, double>> shown{{"the panel", MeanLuminance(Picture(*form))}};
    form->ShowNotice("NOT\nSAVED");
    shown.emplace_back("a notice", MeanLuminanceOf(*form->findChild<QLabel*>("Label8")));
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    shown.emplace_back("the focused key", MeanLuminanceOf(*focused));
    shown.emplace_back("the \"i\" box",
                       MeanLuminance(PictureOfTheBoxOpenedBy([&] { Key("BitBtn13").click(); })));
    shown.emplace_back("the error box", MeanLuminance(PictureOfTheBoxOpenedBy([] {
                           ErrorDialog().ShowError("Failed to set data for '10'.");
                       })));
    for (const auto& [what, luminance] : shown)
        EXPECT_LE(luminance, lightestKey)
            << what << ": " << luminance << ", the lightest key " << lightestKey;
}

}  // namespace
}  // namespace mirelkan::testing
