// The lit preset's name under the frequency: drawn as characters, with every glyph, cut cleanly.
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>

#include "radio/preset_keys.h"
#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

class StationName : public PanelTest {
protected:
    void SetUp() override {
        memory.SaveSlot(SlotOfPresetKey(3), "98200000");
        memory.SaveSlot(SlotOfPresetKey(4), "100000000");
        Open();
    }
    QLabel& Name() const { return *form->findChild<QLabel*>("Label10"); }
    // Names key 3 and tunes to it.
    void Show(const std::string& name) {
        radio.NamePreset(3, name);
        Key("BitBtn7").click();
    }
};

TEST_F(StationName, IsTheLitKeysAndGoesWithIt) {
    EXPECT_EQ(Name().text(), "");
    Show("Radio Paradise");
    EXPECT_EQ(Name().text(), "Radio Paradise");
    Key("BitBtn8").click();
    EXPECT_EQ(Name().text(), "");
    Key("BitBtn7").click();
    EXPECT_EQ(Name().text(), "Radio Paradise");
    radio.NamePreset(3, "");
    EXPECT_EQ(Name().text(), "");
}

TEST_F(StationName, IsDrawnAsTextNeverAsMarkup) {
    Show("<b>Jazz</b>");
    EXPECT_EQ(Name().textFormat(), Qt::PlainText);
    EXPECT_EQ(Name().text(), "<b>Jazz</b>");
}

TEST_F(StationName, LongIsCutWithAnEllipsisInsideTheLabel) {
    Show("Radio Paradise Main Mix, California");
    const QString shown = Name().text();
    EXPECT_TRUE(shown.startsWith("Radio ")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(Name().font()).horizontalAdvance(shown), Name().contentsRect().width());
    EXPECT_EQ(Name().toolTip(), "Radio Paradise Main Mix, California");
}

// Under the frequency, inside the black readout panel, clear of the frequency and the readouts.
TEST_F(StationName, LiesBetweenTheFrequencyAndTheWordReadout) {
    Show("Radio Paradise");
    const QRect name = Name().geometry();
    EXPECT_EQ(Name().parentWidget()->objectName(), "Panel1");
    EXPECT_TRUE(Name().parentWidget()->rect().contains(name));
    EXPECT_GE(name.top(), form->findChild<QLabel*>("Label2")->geometry().bottom());
    EXPECT_LE(name.bottom(), form->findChild<QLabel*>("Label1")->geometry().top());
    EXPECT_GE(QFontMetrics(Name().font()).height(), 18);  // as tall as the step keys' captions
}

// Every character of names in other scripts comes out as a glyph of a face that has it, never as
// the empty box of a face that lacks it.
TEST_F(StationName, EveryCharacterHasAGlyph) {
    const char* const names[] = {
        "Fr\u00e9quence Jazz \u00e0 l'\u00e9t\u00e9",
        "\u0420\u0430\u0434\u0438\u043e \u0420\u043e\u0441\u0441\u0438\u0438",
        "\u6771\u4eac FM",
        "\uc2e0\ub098\ub294 \ub77c\ub514\uc624",
    };
    for (const char* name : names) {
        Show(name);
        QTextLayout layout(Name().text(), Name().font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u) << name;
            glyphs += static_cast<int>(run.glyphIndexes().size());
        }
        EXPECT_GT(glyphs, 0) << name;
    }
}

}  // namespace
}  // namespace mirelkan::testing
