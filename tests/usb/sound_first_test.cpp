// In a car the radio plays as soon as the PC is up: the start-up word reaches the chip before the
// panel's first frame. The program here is ended at its first paint event.
#include <gmock/gmock.h>

#include "tests/usb/program_fixture.h"
#include "tests/usb/program_run.h"

namespace mirelkan::testing {
namespace {

using SoundFirst = ProgramTest;

TEST_F(SoundFirst, TheStartUpWordIsOnTheChipBeforeTheFirstFrameIsPainted) {
    memory.SaveSlot(10, "98200000");
    const Finished finished = RunToEnd(FIRST_PAINT_PROBE_EXECUTABLE, Start());
    ASSERT_EQ(finished.exitStatus, 0) << finished.errors;
    ASSERT_EQ(finished.output, "painting\n") << finished.errors;

    const std::vector<LatchedWord> words = DecodeLm7001(chip.PinStates());
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].Divider(), 1964);
    EXPECT_EQ(words[0].SoundBit(), '1');
    EXPECT_EQ(chip.Events().back(), ReleaseInterface());
}

}  // namespace
}  // namespace mirelkan::testing
