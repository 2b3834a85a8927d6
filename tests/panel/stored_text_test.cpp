// Slot 10 holding something else than a frequency, as the window meets it at start-up.
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <string>

#include "memory/slot_text.h"
#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

using StoredTextAtStartUp = PanelTest;

// Digits well past the limit: no frequency, though its start would be one. The message and the
// raw readout show the start that was read, marked as cut.
TEST_F(StoredTextAtStartUp, LongDigitsAreReportedByTheirStartAndNothingIsSent) {
    std::filesystem::create_directories(memory.KeyDirectory());
    std::ofstream(memory.KeyDirectory() / "10") << std::string(3 * SlotTextLimit, '1');
    Open();

    const std::string cut = std::string(SlotTextLimit - CutMark.size(), '1') + std::string(CutMark);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0], ErrorDialogText("'" + cut + "' is not a valid integer value"));
    EXPECT_EQ(Text("Label4"), QString::fromStdString(cut));
    EXPECT_TRUE(port.Written().empty());
}

TEST_F(StoredTextAtStartUp, MarkupIsShownAsItsCharacters) {
    memory.SaveSlot(10, "<b>98200000</b>");
    Open();

    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0], "'<b>98200000</b>' is not a valid integer value.");
    auto* raw = form->findChild<QLabel*>("Label4");
    EXPECT_EQ(raw->text(), "<b>98200000</b>");
    EXPECT_EQ(raw->textFormat(), Qt::PlainText);
    EXPECT_TRUE(port.Written().empty());
}

}  // namespace
}  // namespace mirelkan::testing
