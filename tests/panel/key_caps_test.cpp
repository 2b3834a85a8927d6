#include <QApplication>
#include <QTest>
#include <algorithm>

#include "tests/panel/caption_clearance.h"
#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

// The key alone, on a transparent ground where the faceplate would show.
QImage Look(QAbstractButton& key) {
    QImage image(key.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    key.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Pixels of the warm amber of the latch bar and the focus ring; nothing else on a cap is orange.
int AmberPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 200 && pixel.red() > 200 && pixel.green() > 110 &&
                pixel.green() < 190 && pixel.blue() < 90)
                ++count;
        }
    return count;
}

int Brightness(const QImage& image, const QRect& area) {
    long long sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) sum += qGray(image.pixel(x, y));
    return static_cast<int>(sum / (area.width() * area.height()));
}

class KeyCaps : public PanelTest {
protected:
    void SetUp() override { Open(); }
};

TEST_F(KeyCaps, PresetCapsAreRoundAndCentredInTheirKeysToSitInTheRings) {
    for (const char* name : {"BitBtn1", "BitBtn7", "BitBtn12"}) {
        SCOPED_TRACE(name);
        const QImage look = Look(Key(name));
        QRect cap;
        for (int y = 0; y < look.height(); ++y)
            for (int x = 0; x < look.width(); ++x)
                if (qAlpha(look.pixel(x, y)) > 128) cap |= QRect(x, y, 1, 1);
        const int diameter = std::min(look.width(), look.height()) * 3 / 4;
        EXPECT_NEAR(cap.width(), diameter, 1);
        EXPECT_NEAR(cap.height(), diameter, 1);
        EXPECT_NEAR(cap.center().x(), look.width() / 2, 1);
        EXPECT_NEAR(cap.center().y(), look.height() / 2, 1);
        // Round: the corners of the cap's square show the faceplate.
        EXPECT_EQ(qAlpha(look.pixel(cap.topLeft() + QPoint(4, 4))), 0);
        EXPECT_EQ(qAlpha(look.pixel(cap.bottomRight() - QPoint(4, 4))), 0);
    }
}

TEST_F(KeyCaps, LatchingKeysShowAnAmberBarOnlyWhileDown) {
    for (const char* name : {"SpeedButton1", "SpeedButton2"}) {
        SCOPED_TRACE(name);
        QAbstractButton& key = Key(name);
        EXPECT_EQ(AmberPixels(Look(key)), 0);
        key.setChecked(true);
        const QImage latched = Look(key);
        EXPECT_GT(AmberPixels(latched), 2 * latched.width());
        EXPECT_EQ(AmberPixels(latched.copy(0, 0, latched.width(), latched.height() / 2)), 0);
        key.setChecked(false);
        EXPECT_EQ(AmberPixels(Look(key)), 0);
    }
}

TEST_F(KeyCaps, PressedCapsDarkenAtTheTop) {
    for (const char* name : {"BitBtn1", "BitBtn3", "SpeedButton2"}) {
        SCOPED_TRACE(name);
        QAbstractButton& key = Key(name);
        const QRect top(key.width() / 3, key.height() / 4, key.width() / 3, key.height() / 8);
        const int up = Brightness(Look(key), top);
        key.setDown(true);
        EXPECT_LT(Brightness(Look(key), top), up - 20);
        key.setDown(false);
    }
}

// Pixels of the cold blue of the focus square.
int FocusBluePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 200 && pixel.blue() > 200 && pixel.red() < 120) ++count;
        }
    return count;
}

// The key focused as the window opens looks like any other, never like the lit key's glow; once
// the keyboard moves the focus, the focused key wears a blue square, still no amber.
TEST_F(KeyCaps, TheFocusShowsOnlyOnceTheKeyboardMovesItAndNeverInAmber) {
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_TRUE(Key("BitBtn1").hasFocus());
    EXPECT_EQ(AmberPixels(Look(Key("BitBtn1"))), 0);
    EXPECT_EQ(FocusBluePixels(Look(Key("BitBtn1"))), 0);

    QTest::keyClick(form.get(), Qt::Key_Tab);
    ASSERT_TRUE(Key("BitBtn6").hasFocus());
    const QImage focused = Look(Key("BitBtn6"));
    EXPECT_GT(FocusBluePixels(focused), 100);
    EXPECT_EQ(AmberPixels(focused), 0);
    EXPECT_EQ(FocusBluePixels(Look(Key("BitBtn7"))), 0);
}

// Every caption stays at least 2 px of the plate clear of its cap's rim on every side, on a screen
// of ordinary, one and a half and twice the ordinary resolution; on MUTE and MEMORY, of the
// latch bar too; on a preset key, of the amber ring that shows the focus.
TEST_F(KeyCaps, EveryCaptionStaysTwoPixelsClearOfItsRim) {
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        for (QAbstractButton* key : form->findChildren<QAbstractButton*>()) {
            for (const bool latched : {false, true}) {
                if (latched && !key->isCheckable()) continue;
                SCOPED_TRACE(key->text().toStdString() + (latched ? ", latched" : "") + " at " +
                             std::to_string(ratio) + "x");
                key->setChecked(latched);
                const Clearance clear = CaptionClearance(*key, ratio);
                key->setChecked(false);
                EXPECT_GE(clear.Least(), 2.0)
                    << "left " << clear.left << ", right " << clear.right << ", top " << clear.top
                    << ", bottom " << clear.bottom;
            }
        }
    }
}

}  // namespace
}  // namespace mirelkan::testing
