// A key's caption brought down to fit between its rims, as both views measure it.
#include "front/caption_fit.h"

#include <gtest/gtest.h>

namespace mirelkan::front {
namespace {

TEST(CaptionFit, TheRoomIsTheKeyLessItsClearanceOnEachSideAtTheScale) {
    EXPECT_EQ(CaptionRoom(75, 1), 63);
    EXPECT_EQ(CaptionRoom(75, 1.5), 57);
    EXPECT_EQ(CaptionRoom(150, 2), 126);
}

TEST(CaptionFit, TheSizeComesDownOnlyUntilTheWidestLineFits) {
    // Ten pixels across for every pixel of size.
    const auto widestAt = [](int size) { return 10.0 * size; };
    EXPECT_EQ(FittedSize(19, 200, widestAt), 19);
    EXPECT_EQ(FittedSize(19, 190, widestAt), 19);
    EXPECT_EQ(FittedSize(19, 189, widestAt), 18);
    EXPECT_EQ(FittedSize(19, 63, widestAt), 6);
    EXPECT_EQ(FittedSize(19, 0, widestAt), 1);
}

}  // namespace
}  // namespace mirelkan::front
