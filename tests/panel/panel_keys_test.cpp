/*
 * Presses the panel's keys by mouse and keyboard in a real window and checks what follows in the
 * label texts, the words decoded from the recording port, the stored slots and the reported
 * errors. The fixture opens the window and then clears the port, so a test counts only what its
 * own steps send. Decoded words pile up until the next port.Clear(), which makes later counts in a
 * test cumulative. Slot 10 holds the frequency last tuned, while the preset keys use slots 0 to 7.
 * The raw frequency in Label4 lies 10 700 000 above the station in Label2: 115700000 shows as FM
 * 105.0.
 */
#include <QApplication>
#include <QTest>
#include <filesystem>
#include <string>

#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

// The window after a first run: tuned to 115 700 000 with the sound on; nothing recorded yet.
class PanelKeys : public PanelTest {
protected:
    void SetUp() override {
        Open();
        // Drops what opening the window wrote, so that tests can expect an empty port or an exact
        // number of words.
        port.Clear();
    }
};

// One click from the starting frequency: the key's object name, the station then shown in Label2,
// and the raw frequency expected both in Label4 and in slot 10.
struct StepCase {
    const char* key;
    const char* display;
    const char* raw;
};

// GoogleTest finds this overload through the argument's namespace and names a failing case by its
// key instead of dumping the struct's bytes.
void PrintTo(const StepCase& step, std::ostream* out) { *out << step.key; }

// PanelKeys already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StepKeys : public PanelKeys, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepKeys, MoveTheFrequencySendItAndRememberIt) {
    Key(GetParam().key).click();

    EXPECT_EQ(Text("Label2"), GetParam().display);
    EXPECT_EQ(Text("Label4"), GetParam().raw);
    EXPECT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(memory.LoadSlot(10), GetParam().raw);
    EXPECT_TRUE(errors.shown.empty());
}

// The last argument names each case after its key; GoogleTest needs these names to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(FromTheInitialFrequency, StepKeys,
                         ::testing::Values(StepCase{"BitBtn2", "FM 104.9", "115600000"},
                                           StepCase{"BitBtn3", "FM 105.1", "115800000"},
                                           StepCase{"BitBtn4", "FM 106.0", "116700000"},
                                           StepCase{"BitBtn5", "FM 104.0", "114700000"}),
                         [](const auto& info) { return std::string(info.param.key); });

// Ten steps of 100 000 lead from 115700000 to 116700000 with no rounding drift, and each click
// sends a word of its own.
TEST_F(PanelKeys, TenSmallStepsUpMakeExactlyOneMegahertz) {
    for (int i = 0; i < 10; ++i) Key("BitBtn3").click();

    EXPECT_EQ(Text("Label4"), "116700000");
    EXPECT_EQ(Text("Label2"), "FM 106.0");
    EXPECT_EQ(SentWords().size(), 10u);
}

// 2147483647 + 100 000 passes the signed 32-bit maximum, and taking off 2^32 leaves -2147383649.
TEST_F(PanelKeys, StepsWrapAroundAtTheEndsOf32Bits) {
    memory.SaveSlot(1, "2147483647");
    Key("BitBtn1").click();
    Key("BitBtn3").click();
    EXPECT_EQ(Text("Label4"), "-2147383649");

    // 1 MHz down from -2147383649 wraps to 2146583647, and 1 MHz up wraps back, so the text is the
    // same again. The small step down then crosses the lower end and restores 2147483647.
    Key("BitBtn5").click();
    Key("BitBtn4").click();
    EXPECT_EQ(Text("Label4"), "-2147383649");
    Key("BitBtn2").click();
    EXPECT_EQ(Text("Label4"), "2147483647");
}

TEST_F(PanelKeys, MemoryThenKey8StoresSlot0WithoutSendingAndKey8ThenRecallsIt) {
    Key("SpeedButton1").click();
    ASSERT_TRUE(Key("SpeedButton1").isChecked());
    Key("BitBtn12").click();

    EXPECT_EQ(memory.LoadSlot(0), "115700000");
    EXPECT_FALSE(Key("SpeedButton1").isChecked());
    EXPECT_TRUE(port.Events().empty());

    // Tunes away to 116700000 first; otherwise the recall would show the frequency already on
    // display and prove nothing.
    Key("BitBtn4").click();
    port.Clear();
    Key("BitBtn12").click();

    EXPECT_EQ(Text("Label2"), "FM 105.0");
    EXPECT_EQ(Text("Label4"), "115700000");
    ASSERT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(SentWords()[0].Divider(), 115'700'000 / 50'000);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(PanelKeys, PresetKeysRecallTheirOwnSlots) {
    const std::pair<const char*, int> presets[] = {
        {"BitBtn1", 1}, {"BitBtn6", 2},  {"BitBtn7", 3},  {"BitBtn8", 4},
        {"BitBtn9", 5}, {"BitBtn10", 6}, {"BitBtn11", 7}, {"BitBtn12", 0},
    };
    // Each slot gets a frequency of its own, such as 103000000 for slot 3, so a key that read
    // another key's slot would show the wrong number.
    for (const auto& [key, slot] : presets)
        memory.SaveSlot(slot, std::to_string(100'000'000 + slot * 1'000'000));

    for (const auto& [key, slot] : presets) {
        Key(key).click();
        EXPECT_EQ(Text("Label4").toStdString(), std::to_string(100'000'000 + slot * 1'000'000))
            << key;
    }
    EXPECT_EQ(SentWords().size(), 8u);
    EXPECT_TRUE(errors.shown.empty());
}

// An empty slot yields an empty text: Label4 takes it over and the error quotes it as '', while
// Label2 keeps the old station because the conversion fails before anything is tuned.
TEST_F(PanelKeys, PresetNeverStoredIsReportedAndNothingIsSent) {
    Key("BitBtn1").click();

    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0], "'' is not a valid integer value.");
    EXPECT_TRUE(port.Events().empty());
    EXPECT_EQ(Text("Label4"), "");
    EXPECT_EQ(Text("Label2"), "FM 105.0");
}

TEST_F(PanelKeys, MemoryStaysDownWhenTheStoreFails) {
    // A directory under the slot's file name makes the write fail without touching file
    // permissions.
    std::filesystem::create_directories(memory.KeyDirectory() / "3");
    Key("SpeedButton1").click();
    Key("BitBtn7").click();

    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0], "Failed to set data for '3'");
    EXPECT_TRUE(Key("SpeedButton1").isChecked());
    EXPECT_TRUE(port.Events().empty());
}

TEST_F(PanelKeys, MuteDownSendsTheMutedWordTwiceAndUpSendsTheSoundOnce) {
    Key("SpeedButton2").click();

    ASSERT_TRUE(Key("SpeedButton2").isChecked());
    // One word takes 97 entries in the port's record, so two words make 194, each sent in its own
    // open and close cycle.
    EXPECT_EQ(port.Written().size(), 194u);
    EXPECT_EQ(port.OpenCloseCycles(), 2);
    ASSERT_EQ(SentWords().size(), 2u);
    for (const LatchedWord& word : SentWords()) {
        EXPECT_EQ(word.SoundBit(), '0');
        EXPECT_EQ(word.Divider(), 115'700'000 / 50'000);
    }
    // Label1 spells out the word sent bit by bit; the character at index 16, counted from zero, is
    // the sound bit, 0 when muted.
    EXPECT_EQ(Text("Label1")[16], '0');
    EXPECT_EQ(Text("Label2"), "FM 105.0");
    EXPECT_EQ(memory.LoadSlot(10), "115700000");

    port.Clear();
    Key("SpeedButton2").click();

    EXPECT_FALSE(Key("SpeedButton2").isChecked());
    EXPECT_EQ(port.Written().size(), 97u);
    ASSERT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(SentWords()[0].SoundBit(), '1');
    EXPECT_EQ(Text("Label1")[16], '1');
    EXPECT_EQ(Text("Label2"), "FM 105.0");
}

TEST_F(PanelKeys, ClosingSendsTheMutedWordAndRemembersTheFrequency) {
    Key("BitBtn4").click();
    port.Clear();
    form->close();

    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(SentWords()[0].SoundBit(), '0');
    // The divider counts steps of 50 000, so 116 700 000 gives 2334: the muted word still carries
    // the tuned frequency.
    EXPECT_EQ(SentWords()[0].Divider(), 116'700'000 / 50'000);
    EXPECT_EQ(memory.LoadSlot(10), "116700000");
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(PanelKeys, ClosingWithAStoreThatCannotBeWrittenReportsItAndStillCloses) {
    // Any file of that name has to go first, since create_directory fails where a file already
    // stands. The directory then blocks the write on closing.
    std::filesystem::remove(memory.KeyDirectory() / "10");
    std::filesystem::create_directory(memory.KeyDirectory() / "10");
    form->close();

    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0], "Failed to set data for '10'");
    ASSERT_EQ(SentWords().size(), 1u);
    EXPECT_EQ(SentWords()[0].SoundBit(), '0');
    EXPECT_FALSE(form->isVisible());
}

TEST_F(PanelKeys, StepKeysRepeatWhileHeld) {
    QAbstractButton& up = Key("BitBtn3");
    QTest::mousePress(&up, Qt::LeftButton);
    // Held until the third word, however slowly the machine runs (under qemu-user on arm64,
    // a step takes longer than the repeat interval).
    EXPECT_TRUE(QTest::qWaitFor([&] { return SentWords().size() >= 3; }, 10'000));
    QTest::mouseRelease(&up, Qt::LeftButton);

    EXPECT_GE(SentWords().size(), 3u);
    // The number of repeats depends on timing, so the expected frequency is worked out from the
    // words sent: three words mean 116000000.
    EXPECT_EQ(Text("Label4").toLongLong(),
              115'700'000 + 100'000 * static_cast<long long>(SentWords().size()));
}

// The keyboard works while the window is active, as on a car PC without a mouse.
class KeyboardKeys : public PanelKeys {
protected:
    void SetUp() override {
        // The base opens the window, so it must run before form is used. If the wait below fails,
        // GoogleTest skips the test body.
        PanelKeys::SetUp();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

TEST_F(KeyboardKeys, TuningKeysStepTheFrequency) {
    const std::pair<QKeyCombination, long long> keys[] = {
        {Qt::Key_Right, 100'000},
        {Qt::Key_Left, -100'000},
        {Qt::Key_PageUp, 1'000'000},
        {Qt::Key_PageDown, -1'000'000},
        {Qt::CTRL | Qt::Key_Right, 1'000'000},
        {Qt::CTRL | Qt::Key_Left, -1'000'000},
    };
    for (const auto& [key, hertz] : keys) {
        // Measured from the frequency before each key, as the steps follow on from one another
        // without a reset.
        const long long before = Text("Label4").toLongLong();
        QTest::keyClick(form.get(), key.key(), key.keyboardModifiers());
        EXPECT_EQ(Text("Label4").toLongLong() - before, hertz)
            << QKeySequence(key).toString().toStdString();
    }
}

TEST_F(KeyboardKeys, DigitsAndFunctionKeysPressThePresetKeysAndLettersTheLatchingKeys) {
    memory.SaveSlot(3, "98200000");
    memory.SaveSlot(0, "100000000");
    QTest::keyClick(form.get(), Qt::Key_3);
    EXPECT_EQ(Text("Label2"), "FM 87.5");
    // Moves to slot 0's frequency, so that F3 below has to bring FM 87.5 back rather than find it
    // still on display.
    QTest::keyClick(form.get(), Qt::Key_8);
    EXPECT_EQ(Text("Label4"), "100000000");
    // F1 to F8 are the preset keys too, for storing as for tuning.
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(Text("Label2"), "FM 87.5");
    QTest::keyClick(form.get(), Qt::Key_S);
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(memory.LoadSlot(5), "98200000");
    EXPECT_FALSE(Key("SpeedButton1").isChecked());

    QTest::keyClick(form.get(), Qt::Key_M);
    EXPECT_TRUE(Key("SpeedButton2").isChecked());
    EXPECT_EQ(Text("Label1")[16], '0');
    QTest::keyClick(form.get(), Qt::Key_S);
    EXPECT_TRUE(Key("SpeedButton1").isChecked());
    QTest::keyClick(form.get(), Qt::Key_S);
    EXPECT_FALSE(Key("SpeedButton1").isChecked());
    EXPECT_TRUE(errors.shown.empty());
}

// A steering wheel's seek keys tune 0,1 MHz and go on while held, each repeat of the keyboard a
// step; next, held as long, is one press.
TEST_F(KeyboardKeys, SeekKeysStepATenthOfAMegahertzAndRepeatWhileHeld) {
    memory.SaveSlot(1, "98200000");
    // Plays a held key as the keyboard reports it: one real press, then presses flagged as
    // auto-repeat, then one release. With 3 repeats a seek key takes 4 steps, from FM 105.1 to FM
    // 105.5.
    const auto hold = [&](Qt::Key key, int repeats) {
        QTest::simulateEvent(form.get(), true, key, Qt::NoModifier, QString(), false);
        for (int repeat = 0; repeat < repeats; ++repeat)
            QTest::simulateEvent(form.get(), true, key, Qt::NoModifier, QString(), true);
        QTest::simulateEvent(form.get(), false, key, Qt::NoModifier, QString(), false);
    };
    const struct {
        Qt::Key key;
        int repeats;
        const char* display;
        // Running total of words since the window opened: 1, then 4 more make 5, and so on. The
        // held next key adds only one, from 9 to 10, and lands on preset 1, the only slot filled
        // here.
        std::size_t words;
    } presses[] = {
        {Qt::Key_AudioForward, 0, "FM 105.1", 1}, {Qt::Key_AudioForward, 3, "FM 105.5", 5},
        {Qt::Key_AudioRewind, 0, "FM 105.4", 6},  {Qt::Key_AudioRewind, 2, "FM 105.1", 9},
        {Qt::Key_MediaNext, 3, "FM 87.5", 10},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(QKeySequence(press.key).toString().toStdString());
        hold(press.key, press.repeats);
        EXPECT_EQ(Text("Label2"), press.display);
        EXPECT_EQ(SentWords().size(), press.words);
    }
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(PanelKeys, TooltipsSayWhatEachKeyDoesAndNameItsKeyboardKeys) {
    const std::pair<const char*, const char*> tips[] = {
        {"BitBtn5", "1 MHz down: PgDown or Ctrl+Left"},
        {"BitBtn4", "1 MHz up: PgUp or Ctrl+Right"},
        {"BitBtn2", "0,1 MHz down: Left"},
        {"BitBtn3", "0,1 MHz up: Right"},
        {"BitBtn1", "Tune to preset 1, or store the station there after MEMORY: 1 or F1"},
        {"BitBtn12", "Tune to preset 8, or store the station there after MEMORY: 8 or F8"},
        {"SpeedButton2", "Sound off, or on again: M"},
        {"SpeedButton1", "Store the station in the next preset key pressed: S"},
    };
    // Comparing whole texts ties each tip to the keyboard keys that the tests above press.
    for (const auto& [key, tip] : tips) EXPECT_EQ(Key(key).toolTip(), tip) << key;
}

}  // namespace
}  // namespace mirelkan::testing
