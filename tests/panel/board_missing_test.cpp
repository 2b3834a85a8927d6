// The display window above MUTE while the tuner board is missing: the keys go on working and
// remembering, and no box opens.
#include "panel/key_caps.h"
#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

class BoardMissing : public PanelTest {
protected:
    // "NO TUNER" or nothing, the preset shown, and the count in the display's corner.
    QString Shown() const {
        return QStringList{Text("Label9"), Text("Label7"), Text("Label3")}.join('|');
    }
    bool Lit(const char* key) const { return form->findChild<RoundKey*>(key)->Lit(); }
};

TEST_F(BoardMissing, StartedWithoutTheBoardTheWindowSaysSoAndTheKeysStillWork) {
    port.devices = 0;
    Open();
    EXPECT_EQ(Shown(), "NO TUNER||0");
    EXPECT_EQ(Text("Label2"), "FM 105.0");

    Key("BitBtn4").click();
    Key("SpeedButton2").click();
    EXPECT_EQ(Text("Label2"), "FM 106.0");
    EXPECT_EQ(Text("Label5"), "MUTE");
    EXPECT_EQ(memory.LoadSlot(10), "116700000");
    EXPECT_EQ(Shown(), "NO TUNER||0");
    EXPECT_TRUE(SentWords().empty());
    EXPECT_TRUE(errors.shown.empty());
}

// The sign takes the preset's place in the window; the lit ring still tells the preset.
TEST_F(BoardMissing, TheSignComesAndGoesWithTheBoardAndThePresetGivesItsPlace) {
    memory.SaveSlot(SlotOfPresetKey(3), "115700000");
    Open();
    EXPECT_EQ(Shown(), "|P3|1");

    port.devices = 0;
    radio.FollowBoard(false);
    EXPECT_EQ(Shown(), "NO TUNER||0");
    EXPECT_TRUE(Lit("BitBtn7"));

    port.devices = 1;
    port.Clear();
    radio.FollowBoard(true);
    EXPECT_EQ(Shown(), "|P3|1");
    EXPECT_EQ(SentWords().size(), 1u);
    EXPECT_TRUE(errors.shown.empty());
}

// A board closed to the user is missing to the display window too, and a notice says why once.
TEST_F(BoardMissing, ABoardClosedToTheUserIsNoticedOnceAsNoAccess) {
    port.denied = true;
    Open();
    const QLabel& notice = *form->findChild<QLabel*>("Label8");
    EXPECT_EQ(Shown(), "NO TUNER||1");
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.text(), "NO\nACCESS");

    Key("BitBtn4").click();
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(Shown(), "NO TUNER||1");
    EXPECT_TRUE(SentWords().empty());
    EXPECT_TRUE(errors.shown.empty());

    port.denied = false;
    Key("BitBtn4").click();
    EXPECT_EQ(Shown(), "||1");
    port.denied = true;
    Key("BitBtn4").click();
    EXPECT_EQ(notice.text(), "NO\nACCESS");
    EXPECT_TRUE(notice.isVisible());
}

// Where the sign stands: inside the display window, clear of the other texts there.
TEST_F(BoardMissing, TheSignFitsTheDisplayWindow) {
    port.devices = 0;
    Open();
    const QLabel& sign = *form->findChild<QLabel*>("Label9");
    const QRect text = sign.fontMetrics().boundingRect(sign.text());
    EXPECT_LE(text.width(), sign.width());
    EXPECT_LE(text.height(), sign.height());
    for (const char* other : {"Label5", "Label6"})
        EXPECT_FALSE(sign.geometry().intersects(form->findChild<QLabel*>(other)->geometry()))
            << other;
    EXPECT_TRUE(sign.isVisible());
}

}  // namespace
}  // namespace mirelkan::testing
