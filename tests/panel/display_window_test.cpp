// The display window above MUTE and the lit key ring: what the radio holds beside the frequency.
#include <QImage>
#include <filesystem>

#include "panel/key_caps.h"
#include "tests/panel/caption_clearance.h"
#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

const char* const PresetKeys[] = {"BitBtn1", "BitBtn6",  "BitBtn7",  "BitBtn8",
                                  "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12"};

class DisplayWindow : public PanelTest {
protected:
    void SetUp() override { Open(); }

    // The preset keys whose rings are lit, by their captions.
    std::vector<QString> LitKeys() const {
        std::vector<QString> lit;
        for (const char* name : PresetKeys) {
            const auto* key = form->findChild<RoundKey*>(name);
            if (key->Lit()) lit.push_back(key->text());
        }
        return lit;
    }

    // "MUTE", "MEMORY" and the preset shown, as one line.
    QString Shown() const {
        return QStringList{Text("Label5"), Text("Label6"), Text("Label7")}.join('|');
    }
};

TEST_F(DisplayWindow, ShowsNothingOnAFirstRun) {
    EXPECT_EQ(Shown(), "||");
    EXPECT_TRUE(LitKeys().empty());
}

TEST_F(DisplayWindow, ShowsMuteWhileTheSoundIsOff) {
    Key("SpeedButton2").click();
    EXPECT_EQ(Shown(), "MUTE||");
    Key("SpeedButton2").click();
    EXPECT_EQ(Shown(), "||");
}

TEST_F(DisplayWindow, ShowsMemoryWhileItIsDownAndThenThePresetStored) {
    Key("SpeedButton1").click();
    EXPECT_EQ(Shown(), "|MEMORY|");
    Key("BitBtn7").click();
    EXPECT_EQ(Shown(), "||P3");
    EXPECT_EQ(LitKeys(), std::vector<QString>{"3"});

    Key("SpeedButton1").click();
    Key("SpeedButton2").click();
    EXPECT_EQ(Shown(), "MUTE|MEMORY|P3");
}

// The brightest grey of the frequency display's text.
int Brightest(QLabel& display) {
    const QImage image = display.grab().toImage();
    int brightest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            brightest = std::max(brightest, qGray(image.pixel(x, y)));
    return brightest;
}

// Muted, the frequency dims: still there to read, plainly not playing.
TEST_F(DisplayWindow, TheFrequencyDimsWhileMuted) {
    auto& display = *form->findChild<QLabel*>("Label2");
    const int playing = Brightest(display);
    Key("SpeedButton2").click();
    const int muted = Brightest(display);
    EXPECT_LT(muted, playing / 2);
    EXPECT_GT(muted, 50);
    EXPECT_EQ(Text("Label2"), "FM 105.0");
    Key("SpeedButton2").click();
    EXPECT_EQ(Brightest(display), playing);
}

TEST_F(DisplayWindow, ThePresetGoesOutWhenTheFrequencyLeavesItAndLightsAgainOnReturn) {
    memory.SaveSlot(SlotOfPresetKey(6), "115800000");
    memory.SaveSlot(SlotOfPresetKey(8), "115700000");
    Key("BitBtn4").click();  // 1 MHz up: no preset holds that
    EXPECT_EQ(Shown(), "||");
    Key("BitBtn5").click();
    EXPECT_EQ(Shown(), "||P8");
    Key("BitBtn3").click();  // 0,1 MHz up: preset 6
    EXPECT_EQ(Shown(), "||P6");
    EXPECT_EQ(LitKeys(), std::vector<QString>{"6"});
    Key("BitBtn12").click();  // recalling preset 8
    EXPECT_EQ(Shown(), "||P8");
    EXPECT_EQ(LitKeys(), std::vector<QString>{"8"});
}

TEST_F(DisplayWindow, TheLowestKeyHoldingTheFrequencyIsShownAndBrokenSlotsNeverLight) {
    std::filesystem::create_directories(memory.KeyDirectory() / std::to_string(SlotOfPresetKey(1)));
    memory.SaveSlot(SlotOfPresetKey(2), "<b>115700000</b>");
    memory.SaveSlot(SlotOfPresetKey(4), "115700000");
    memory.SaveSlot(SlotOfPresetKey(7), "115700000");
    port.Clear();
    Key("BitBtn4").click();
    Key("BitBtn5").click();
    EXPECT_EQ(Shown(), "||P4");
    EXPECT_EQ(LitKeys(), std::vector<QString>{"4"});
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_EQ(SentWords().size(), 2u);  // the two steps; reading the presets sends nothing
}

// Pixels of the amber the lit ring glows in.
int AmberPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 100 && pixel.red() > 200 && pixel.green() > 110 &&
                pixel.green() < 190 && pixel.blue() < 90)
                ++count;
        }
    return count;
}

TEST_F(DisplayWindow, TheLitKeysRingGlowsAroundItsCapAndNoOtherDoes) {
    memory.SaveSlot(SlotOfPresetKey(6), "115700000");
    Key("BitBtn4").click();
    Key("BitBtn5").click();
    ASSERT_EQ(LitKeys(), std::vector<QString>{"6"});
    for (const char* name : {"BitBtn10", "BitBtn12"}) {
        QAbstractButton& key = Key(name);
        const QImage look = KeyAlone(key, 1);
        // Outside the cap, in the band where the faceplate's ring runs.
        const int cap = std::min(key.width(), key.height()) * 3 / 8;
        int band = 0;
        for (int y = 0; y < look.height(); ++y)
            for (int x = 0; x < look.width(); ++x) {
                const double r =
                    std::hypot(x + 0.5 - key.width() / 2.0, y + 0.5 - key.height() / 2.0);
                const QColor pixel = look.pixelColor(x, y);
                band +=
                    r > cap + 1 && pixel.alpha() > 100 && pixel.red() > 200 && pixel.blue() < 90;
            }
        if (std::string(name) == "BitBtn10") {
            EXPECT_GT(band, 300) << name;
        } else {
            EXPECT_EQ(AmberPixels(look), 0) << name;
        }
    }
}

}  // namespace
}  // namespace mirelkan::testing
