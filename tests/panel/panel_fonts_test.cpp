#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <filesystem>

#include "panel/panel_fonts.h"
#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

// Room for a caption inside its control: a flat key's cap lies 2 px margin and 1 px border
// inside it; a preset key's round cap is three quarters of its shorter side, less its border.
QSizeF Room(const QWidget& control) {
    const QString name = control.objectName();
    if (name.startsWith("Label")) return control.size();
    if (control.width() > 100 && control.height() > 100) {
        const qreal cap = std::min(control.width(), control.height()) * 3 / 4 - 2;
        return {cap, cap};
    }
    return QSizeF(control.size()) - QSizeF(6, 6);
}

TEST(PanelFonts, EmbeddedFacesAreTheOnesUsed) {
    EXPECT_EQ(QFontInfo(DisplayFont(19)).family(), "OSP-DIN");
    EXPECT_EQ(QFontInfo(ReadoutFont(11)).family(), "Liberation Sans");
}

// The system's faces are never read: every family drawn is an embedded one, and what asks for
// the desktop's face gets the readout face.
TEST(PanelFonts, OnlyTheEmbeddedFacesAreKnownAndDialogsUseTheReadoutFace) {
    const QStringList embedded = {"Liberation Sans", "OSP-DIN"};
    for (const QString& family : QFontDatabase::families())
        EXPECT_TRUE(embedded.contains(QFontInfo(QFont(family)).family())) << family.toStdString();
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QApplication::font("QMessageBox")).family(), "Liberation Sans");
    EXPECT_GT(QFontInfo(QApplication::font()).pixelSize(), 0);
}

TEST(PanelFonts, DisplayFaceIsDrawnBolderAtEverySizeUsed) {
    // 18, 21, 48 and 64 px on the panel; 128 px is a preset key on a screen of twice the density.
    for (int pixelSize : {18, 21, 48, 64, 128}) {
        auto ink = [pixelSize](bool bold) {
            QFont font = DisplayFont(pixelSize);
            font.setBold(bold);
            QImage image(pixelSize * 6, pixelSize * 2, QImage::Format_Grayscale8);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.drawText(image.rect(), Qt::AlignCenter, "FM 105.0");
            painter.end();
            long long sum = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) sum += 255 - qGray(image.pixel(x, y));
            return sum;
        };
        EXPECT_GT(ink(true), ink(false) * 115 / 100) << pixelSize << " px";
    }
}

using PanelCaptions = PanelTest;

TEST_F(PanelCaptions, EveryCaptionAndReadoutFitsItsControl) {
    std::filesystem::create_directories(memory.KeyDirectory() / "10");
    Open();
    const std::pair<const char*, QStringList> texts[] = {
        {"Label2", {"FM 105.0", "FM 87.5", "FM 108.0", "Label2"}},
        {"Label1", {"001101011110000010000011", "111111111111111111111111"}},
        {"Label4", {"115700000", "Label4"}},
        {"Label3", {"1", "0"}},
        {"SpeedButton1", {"MEMORY"}},
        {"SpeedButton2", {"MUTE"}},
        {"BitBtn2", {"<< 0,5 MHz"}},
        {"BitBtn3", {"0,5 MHz >>"}},
        {"BitBtn4", {"1 MHz >>"}},
        {"BitBtn5", {"<< 1 MHz"}},
        {"BitBtn1", {"1"}},
        {"BitBtn6", {"2"}},
        {"BitBtn7", {"3"}},
        {"BitBtn8", {"4"}},
        {"BitBtn9", {"5"}},
        {"BitBtn10", {"6"}},
        {"BitBtn11", {"7"}},
        {"BitBtn12", {"8"}},
    };
    for (const auto& [name, samples] : texts) {
        const QWidget& control = *form->findChild<QWidget*>(name);
        const QFontMetricsF metrics(control.font());
        const QSizeF room = Room(control);
        for (const QString& text : samples) {
            const QRectF ink = metrics.tightBoundingRect(text);
            EXPECT_LE(std::max(metrics.horizontalAdvance(text), ink.width()), room.width())
                << name << " \"" << text.toStdString() << "\"";
            EXPECT_LE(ink.height(), room.height()) << name << " \"" << text.toStdString() << "\"";
        }
    }
}

}  // namespace
}  // namespace mirelkan::testing
