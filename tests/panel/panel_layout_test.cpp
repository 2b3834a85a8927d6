/*
 * Compares the opened window with a table of its controls and checks what the table leaves out:
 * window, icon, stacking, tab order, colours and focus. The fixture puts a directory where the
 * last frequency's file belongs before it opens the window, so the readouts still show their first
 * captions. Controls are found by object name, so a renamed control fails here even if it looks
 * the same. The last tests store slots and press preset keys to see that odd texts leave the
 * readouts' places alone.
 */
#include <QButtonGroup>
#include <QFontInfo>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <string>

#include "panel/faceplate.h"
#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

// What a control must be as a Qt class; IsKind() holds the mapping.
enum class Kind { Picture, LatchingKey, PushKey, Panel, Label };

// One row of the table. The geometry is relative to the parent, so the labels' positions count
// from the corner of Panel1, not of the window.
struct Control {
    const char* name;
    Kind kind;
    const char* parent;
    QRect geometry;
    const char* caption;
    const char* family;
    int pixelSize;
    bool bold;
    // The button's id in its group; 0 in the other rows, where it is not compared.
    int group;  // latching keys only
};

// Family names as QFontInfo reports them for the face really used, not as a widget asks for them.
const char* const Display = "OSP-DIN";
const char* const Readout = "Liberation Sans";

// clang-format off
const Control Controls[] = {
    {"Image1",       Kind::Picture,     "Form1",  {0, 0, 837, 320},     "",           Readout, 11, false, 0},
    {"SpeedButton2", Kind::LatchingKey, "Form1",  {698, 136, 109, 52},  "MUTE",       Display, 21, true,  2},
    {"SpeedButton1", Kind::LatchingKey, "Form1",  {698, 188, 109, 52},  "MEMORY",     Display, 21, true,  1},
    {"BitBtn5",      Kind::PushKey,     "Form1",  {19, 165, 75, 61},    "<< 1 MHz",   Display, 18, true,  0},
    {"BitBtn4",      Kind::PushKey,     "Form1",  {94, 165, 75, 61},    "1 MHz >>",   Display, 18, true,  0},
    {"BitBtn2",      Kind::PushKey,     "Form1",  {19, 239, 75, 61},    "<< 0,5 MHz", Display, 18, true,  0},
    {"BitBtn3",      Kind::PushKey,     "Form1",  {94, 239, 75, 61},    "0,5 MHz >>", Display, 18, true,  0},
    {"BitBtn1",      Kind::PushKey,     "Form1",  {195, 75, 125, 107},  "1",          Display, 64, true,  0},
    {"BitBtn6",      Kind::PushKey,     "Form1",  {320, 75, 125, 107},  "2",          Display, 64, true,  0},
    {"BitBtn7",      Kind::PushKey,     "Form1",  {445, 75, 126, 107},  "3",          Display, 64, true,  0},
    {"BitBtn8",      Kind::PushKey,     "Form1",  {571, 75, 125, 107},  "4",          Display, 64, true,  0},
    {"BitBtn9",      Kind::PushKey,     "Form1",  {195, 183, 125, 111}, "5",          Display, 64, true,  0},
    {"BitBtn10",     Kind::PushKey,     "Form1",  {320, 183, 125, 111}, "6",          Display, 64, true,  0},
    {"BitBtn11",     Kind::PushKey,     "Form1",  {445, 183, 126, 111}, "7",          Display, 64, true,  0},
    {"BitBtn12",     Kind::PushKey,     "Form1",  {571, 183, 125, 111}, "8",          Display, 64, true,  0},
    {"Panel1",       Kind::Panel,       "Form1",  {15, 16, 162, 139},   "",           Readout, 11, false, 0},
    {"Label2",       Kind::Label,       "Panel1", {2, 27, 158, 50},     "Label2",     Display, 48, true,  0},
    {"Label1",       Kind::Label,       "Panel1", {9, 103, 145, 15},    "Label1",     Readout, 11, false, 0},
    {"Label4",       Kind::Label,       "Panel1", {53, 121, 55, 12},    "Label4",     Readout, 11, false, 0},
    {"Label3",       Kind::Label,       "Panel1", {142, 9, 9, 13},      "1",          Readout, 11, false, 0},
};
// clang-format on

bool IsKind(const QWidget& widget, Kind kind) {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a kind is added.
    switch (kind) {
        case Kind::Picture:
            return qobject_cast<const FaceplatePicture*>(&widget) != nullptr;
        case Kind::LatchingKey:
            return qobject_cast<const QToolButton*>(&widget) != nullptr;
        case Kind::PushKey:
            return qobject_cast<const QPushButton*>(&widget) != nullptr;
        case Kind::Panel:
            // QLabel derives from QFrame, so without the second test a label would pass as a
            // panel.
            return qobject_cast<const QFrame*>(&widget) != nullptr &&
                   qobject_cast<const QLabel*>(&widget) == nullptr;
        case Kind::Label:
            return qobject_cast<const QLabel*>(&widget) != nullptr;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

QString Caption(const QWidget& widget) {
    if (const auto* key = qobject_cast<const QAbstractButton*>(&widget)) return key->text();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    // The picture and the panel have no caption. A null QString compares equal to the empty
    // caption in their rows.
    return {};
}

// Made with a last frequency that cannot be read, so that the readouts keep their first
// captions; only the device count, taken before, is written.
class PanelLayout : public PanelTest {
protected:
    void SetUp() override {
        // Has to come before Open(), which reads slot 10. create_directories also makes the
        // parents, since nothing has been stored yet.
        std::filesystem::create_directories(memory.KeyDirectory() / "10");
        Open();
    }
};

TEST_F(PanelLayout, WindowIsFixedAtItsPlaceWithItsCaption) {
    EXPECT_EQ(form->objectName(), "Form1");
    EXPECT_EQ(form->windowTitle(), "Mirelkan");
    EXPECT_EQ(form->size(), QSize(837, 320));
    // Equal limits are what keeps the window from being resized.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->pos(), QPoint(235, 140));
    EXPECT_TRUE(form->isWindow());
}

// The window list and the task bar show the icon that the menu entry has.
TEST_F(PanelLayout, WindowHasTheInstalledIcon) {
    // Both icons are drawn at the same size, so that the images can be compared pixel by pixel.
    const QImage shown = form->windowIcon().pixmap(QSize(48, 48)).toImage();
    const QImage installed = QIcon(MIRELKAN_INSTALLED_ICON).pixmap(QSize(48, 48)).toImage();
    // Two null images would compare equal, so a missing icon has to stop the test here.
    ASSERT_FALSE(shown.isNull()) << "no icon, or no SVG icon engine to draw it";
    EXPECT_EQ(shown.size(), QSize(48, 48));
    EXPECT_EQ(shown, installed);
    // Counts the pixels that are more than half opaque. More than a quarter of the square, 576 of
    // 2304, must be drawn, so two equally blank icons do not pass.
    int drawn = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) drawn += qAlpha(shown.pixel(x, y)) > 128;
    EXPECT_GT(drawn, 48 * 48 / 4);
}

TEST_F(PanelLayout, EveryControlHasItsNameKindPlaceCaptionFontAndGroup) {
    for (const Control& expected : Controls) {
        // Adds the control's name to each failure in this round, as the checks below do not print
        // it.
        SCOPED_TRACE(expected.name);
        const auto* widget = form->findChild<QWidget*>(expected.name);
        // Ends the test at a missing control, because the lines below dereference the pointer.
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(IsKind(*widget, expected.kind));
        EXPECT_EQ(widget->parentWidget()->objectName(), expected.parent);
        EXPECT_EQ(widget->geometry(), expected.geometry);
        EXPECT_EQ(Caption(*widget), expected.caption);
        // The family is the one resolved by the font system, so a silent substitute is caught;
        // size and weight are those the widget asked for.
        EXPECT_EQ(QFontInfo(widget->font()).family(), expected.family);
        EXPECT_EQ(widget->font().pixelSize(), expected.pixelSize);
        EXPECT_EQ(widget->font().bold(), expected.bold);

        const auto* key = qobject_cast<const QAbstractButton*>(widget);
        // Labels, picture and panel are done; what follows applies to buttons only.
        if (key == nullptr) continue;
        EXPECT_EQ(key->isCheckable(), expected.kind == Kind::LatchingKey);
        EXPECT_FALSE(key->isChecked());
        if (expected.kind == Kind::LatchingKey) {
            ASSERT_NE(key->group(), nullptr);
            // Each latching key sits alone in a group of its own. In an exclusive group a click
            // could not release the checked key, so MUTE would stay down.
            EXPECT_FALSE(key->group()->exclusive());
            EXPECT_EQ(key->group()->buttons().size(), 1);
            // id() takes a pointer to non-const but does not change the button.
            EXPECT_EQ(key->group()->id(const_cast<QAbstractButton*>(key)), expected.group);
        } else {
            EXPECT_EQ(key->group(), nullptr);
        }
    }
}

TEST_F(PanelLayout, PictureIsLowestInTheStack) {
    QWidget* lowest = nullptr;
    // Qt keeps child widgets in stacking order, lowest first, and raise() and lower() reorder this
    // list. Children that are not widgets, such as button groups, are passed over. A picture
    // higher up would cover the keys.
    for (QObject* child : form->children())
        if (child->isWidgetType()) {
            lowest = static_cast<QWidget*>(child);
            break;
        }
    ASSERT_NE(lowest, nullptr);
    EXPECT_EQ(lowest->objectName(), "Image1");
}

TEST_F(PanelLayout, TabVisitsThePresetKeysInOrderAndNothingElse) {
    std::vector<std::string> visited;
    QWidget* start = form->findChild<QWidget*>("BitBtn1");
    QWidget* widget = start;
    // The focus chain is a ring through all the window's widgets, including those Tab passes over,
    // so the walk ends on returning to the first preset key. Testing at the end lets that key
    // itself be counted.
    do {
        // ClickFocus lacks the TabFocus bit, which leaves out the step keys.
        if (widget->focusPolicy() & Qt::TabFocus && widget->isVisible())
            visited.push_back(widget->objectName().toStdString());
        widget = widget->nextInFocusChain();
    } while (widget != start);
    EXPECT_EQ(visited, (std::vector<std::string>{"BitBtn1", "BitBtn6", "BitBtn7", "BitBtn8",
                                                 "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12"}));
}

TEST_F(PanelLayout, PanelIsBlackWithARaisedOnePixelBevel) {
    const auto* panel = form->findChild<QFrame*>("Panel1");
    EXPECT_EQ(panel->frameShape(), QFrame::Panel);
    EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
    EXPECT_EQ(panel->lineWidth(), 1);
    // The palette's black is painted only with this flag set; otherwise the faceplate picture
    // would show through.
    EXPECT_TRUE(panel->autoFillBackground());
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(PanelLayout, ReadoutsHaveTheirColours) {
    struct Colours {
        const char* label;
        QColor text;
        bool filled;  // on black; otherwise the panel shows through
    };
    // The expected colours by label; only the main display has the lighter grey.
    const Colours labels[] = {
        {"Label2", QColor(0xc0, 0xc0, 0xc0), true},
        {"Label1", QColor(0x80, 0x80, 0x80), false},
        {"Label4", QColor(0x80, 0x80, 0x80), false},
        {"Label3", QColor(0x80, 0x80, 0x80), true},
    };
    for (const Colours& expected : labels) {
        SCOPED_TRACE(expected.label);
        const auto* label = form->findChild<QLabel*>(expected.label);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), expected.text);
        EXPECT_EQ(label->autoFillBackground(), expected.filled);
        // The background colour matters only where it is painted, so it is left unchecked for the
        // transparent labels.
        if (expected.filled) {
            EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::black));
        }
    }
    // The mask removes the vertical flags, which are not part of this check.
    EXPECT_EQ(form->findChild<QLabel*>("Label2")->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

TEST_F(PanelLayout, ReadoutsKeepTheirSizeAndShowTextAsText) {
    // At 11 characters, the longest text a signed 32-bit number can have. The slot is read when
    // its key is pressed, so storing after the window has opened is early enough.
    memory.SaveSlot(2, "-2147483648");
    Key("BitBtn6").click();
    // Not a number, but the raw readout shows a slot's text as it stands. With Qt's automatic text
    // format the tags would be taken as markup and vanish from view.
    memory.SaveSlot(1, "<b>12345678901234567890</b>");
    Key("BitBtn1").click();

    EXPECT_EQ(form->findChild<QLabel*>("Label4")->geometry(), QRect(53, 121, 55, 12));
    EXPECT_EQ(form->findChild<QLabel*>("Label1")->geometry(), QRect(9, 103, 145, 15));
    EXPECT_EQ(form->findChild<QLabel*>("Label2")->geometry(), QRect(2, 27, 158, 50));
    EXPECT_EQ(Text("Label4"), "<b>12345678901234567890</b>");
    EXPECT_EQ(form->findChild<QLabel*>("Label4")->textFormat(), Qt::PlainText);
    EXPECT_FALSE(form->findChild<QLabel*>("Label4")->wordWrap());
}

TEST_F(PanelLayout, KeysTakeFocusOnlyWhereTheyShould) {
    for (const char* step : {"BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5"}) {
        // A click may give a step key the focus, but Tab does not stop there.
        EXPECT_EQ(Key(step).focusPolicy(), Qt::ClickFocus) << step;
        EXPECT_TRUE(Key(step).autoRepeat()) << step;
    }
    for (const char* latching : {"SpeedButton1", "SpeedButton2"})
        EXPECT_EQ(Key(latching).focusPolicy(), Qt::NoFocus) << latching;
    // A held preset key must not recall its slot over and over.
    EXPECT_FALSE(Key("BitBtn1").autoRepeat());
}

}  // namespace
}  // namespace mirelkan::testing
