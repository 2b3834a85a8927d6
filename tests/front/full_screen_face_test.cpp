// The full-screen face on the screens a car PC has, each at its own resolution: whatever the
// shape, a driver can hit every key and read every text, and the face fills the screen.
#include "front/full_screen_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "front/plate_controls.h"
#include "tests/front/plate_geometry.h"

namespace mirelkan::front {
namespace {

struct Shown {
    std::string name;
    PlatePlace place;
};

PlatePlace InPanel(const PlatePlace& label, const PlatePlace& panel) {
    return {panel.left + label.left, panel.top + label.top, label.width, label.height};
}

int Area(const PlatePlace& place) { return place.width * place.height; }

// 7" 800x480 and 1024x600, 1280x720 on 7" (the densest) and 10.1", an 8.8" bar of 1280x400,
// a 12.3" bar of 1920x720.
const ScreenShape Screens[] = {
    {800, 480, 5.25}, {1024, 600, 6.65}, {1280, 720, 8.3},
    {1280, 720, 5.7}, {1280, 400, 6.1},  {1920, 720, 6.6},
};

class FullScreenFaceTest : public ::testing::TestWithParam<ScreenShape> {
protected:
    const ScreenShape screen = GetParam();
    const FullScreenFace face = FullScreenFaceOf(screen, true);

    // What lies on the window itself, side by side.
    std::vector<Shown> Controls() const {
        std::vector<Shown> shown{{"readout panel", face.readoutPanel},
                                 {"display window", face.displayWindow},
                                 {"MUTE", face.muteKey.place},
                                 {"MEMORY", face.memoryKey.place},
                                 {"i", face.informationKey.place}};
        for (int key = 0; key < 4; ++key)
            shown.push_back({"step key " + std::to_string(key), face.stepKeys[key].place});
        for (int key = 0; key < 8; ++key)
            shown.push_back({"preset key " + std::to_string(key + 1), face.presetKeys[key].place});
        return shown;
    }

    double Mm(int pixels) const { return pixels / screen.pixelsPerMm; }
};

// Each control of the table once, where the face has it.
TEST_P(FullScreenFaceTest, PlacesEveryControlOfTheTableOnce) {
    std::set<std::string> placed;
    for (const PlacedControl& control : PlacedControls(face)) {
        ASSERT_NE(FindPlateControl(control.name), nullptr) << control.name;
        EXPECT_TRUE(placed.insert(control.name).second) << control.name;
    }
    std::set<std::string> wanted;
    for (const PlateControl& control : PlateControls()) wanted.insert(control.name);
    EXPECT_EQ(placed, wanted);
    for (const PlacedControl& control : PlacedControls(face)) {
        const PlateControl& plate = *FindPlateControl(control.name);
        if (plate.presetKey != 0) {
            EXPECT_EQ(control.at.place.left, face.presetKeys[plate.presetKey - 1].place.left);
            EXPECT_EQ(control.at.place.top, face.presetKeys[plate.presetKey - 1].place.top);
        }
    }
}

TEST_P(FullScreenFaceTest, EveryControlLiesOnTheScreenAndNoneOverlapsAnother) {
    const PlatePlace whole{0, 0, screen.width, screen.height};
    const std::vector<Shown> controls = Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(controls[i].name);
        EXPECT_TRUE(Within(controls[i].place, whole));
        EXPECT_GT(controls[i].place.width, 0);
        EXPECT_GT(controls[i].place.height, 0);
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(Overlap(controls[i].place, controls[j].place)) << controls[j].name;
    }
}

TEST_P(FullScreenFaceTest, ReadoutsLieInTheirPanelAndIndicatorsOnTheGlass) {
    const PlatePlace& panel = face.readoutPanel;
    const PlatePlace readouts[] = {face.frequency.place, face.stationName.place,
                                   face.wordReadout.place, face.rawReadout.place,
                                   face.adapterCount.place};
    for (const PlatePlace& label : readouts) EXPECT_TRUE(Within(InPanel(label, panel), panel));
    for (std::size_t i = 0; i < std::size(readouts); ++i)
        for (std::size_t j = i + 1; j < std::size(readouts); ++j)
            EXPECT_FALSE(Overlap(readouts[i], readouts[j])) << i << " and " << j;
    EXPECT_FALSE(Overlap(face.muteIndicator.place, face.memoryIndicator.place));
    EXPECT_FALSE(Overlap(face.memoryIndicator.place, face.presetIndicator.place));
    for (const FacePlace* line : {&face.muteIndicator, &face.memoryIndicator, &face.presetIndicator,
                                  &face.boardMissingIndicator, &face.notice})
        EXPECT_TRUE(Within(line->place, face.displayWindow));
}

// Preset and step keys are the largest targets, at least their millimetres each way.
TEST_P(FullScreenFaceTest, PresetAndStepKeysAreTheLargestTargets) {
    int others = 0;
    for (const FacePlace* key : {&face.muteKey, &face.memoryKey, &face.informationKey})
        others = std::max(others, Area(key->place));
    for (const auto* keys : {&face.presetKeys[0], &face.stepKeys[0]}) {
        const int count = keys == &face.presetKeys[0] ? 8 : 4;
        for (int key = 0; key < count; ++key) {
            SCOPED_TRACE(key);
            const PlatePlace& place = keys[key].place;
            EXPECT_GE(Mm(std::min(place.width, place.height)), LeastTargetMm);
            EXPECT_GE(Area(place), others);
        }
    }
    // The cap above the name is a target of its own.
    for (const FacePlace& key : face.presetKeys)
        EXPECT_GE(Mm(std::min(key.place.width, key.place.height - face.nameBand)), LeastTargetMm);
}

TEST_P(FullScreenFaceTest, TextsADriverReadsAreAtLeastTheirMillimetres) {
    EXPECT_GE(Mm(face.frequency.textHeight), LeastFrequencyMm);
    EXPECT_GE(Mm(face.nameHeight), LeastTextMm);
    EXPECT_GE(Mm(face.leastNameHeight), LeastTextMm);
    EXPECT_GE(Mm(face.stationName.textHeight), LeastTextMm);
    EXPECT_LE(face.stationName.textHeight, face.stationName.place.height);
    const FacePlace* texts[] = {&face.muteIndicator,   &face.memoryIndicator,
                                &face.presetIndicator, &face.boardMissingIndicator,
                                &face.notice,          &face.muteKey,
                                &face.memoryKey,       &face.informationKey};
    for (const FacePlace* text : texts) EXPECT_GE(Mm(text->textHeight), LeastTextMm);
    for (const FacePlace& key : face.stepKeys) EXPECT_GE(Mm(key.textHeight), LeastTextMm);
    for (const FacePlace& key : face.presetKeys) EXPECT_GE(Mm(key.textHeight), LeastTextMm);
    // Each text's line fits its place upright.
    for (const FacePlace* text : texts) EXPECT_LE(text->textHeight, text->place.height);
    EXPECT_LE(face.frequency.textHeight, face.frequency.place.height);
    EXPECT_LE(face.nameHeight, face.nameBand);
}

// Without a station's name anywhere, no key keeps an empty band for one; otherwise two lines of
// the least size fit.
TEST_P(FullScreenFaceTest, PresetKeysKeepABandForNamesOnlyWhenThereAreNames) {
    EXPECT_EQ(FullScreenFaceOf(screen, false).nameBand, 0);
    EXPECT_GE(face.nameBand, 3 * face.leastNameHeight);
}

TEST_P(FullScreenFaceTest, TheFaceCoversNinetyPercentOfTheScreenEachWay) {
    int left = screen.width, top = screen.height, right = 0, bottom = 0;
    for (const Shown& control : Controls()) {
        left = std::min(left, control.place.left);
        top = std::min(top, control.place.top);
        right = std::max(right, control.place.left + control.place.width);
        bottom = std::max(bottom, control.place.top + control.place.height);
    }
    EXPECT_GE(right - left, 0.9 * screen.width);
    EXPECT_GE(bottom - top, 0.9 * screen.height);
}

// The cap a flat key draws inside its place is still a target, as its place is.
TEST_P(FullScreenFaceTest, StepKeysAreTargetsAsDrawnAndAsHit) {
    for (const FacePlace& key : face.stepKeys) {
        const int side = std::min(key.place.width, key.place.height);
        EXPECT_GE(Mm(side), LeastTargetMm);
        EXPECT_GE(Mm(side - 2 * FlatCapMargin), LeastTargetMm);
    }
}

// Nowhere on the screen is there room for a whole key that nothing uses: the face's parts share
// the screen between them, leaving only the gaps that part them.
TEST_P(FullScreenFaceTest, LeavesNoRoomForAKeyEmpty) {
    const int width = screen.width, height = screen.height;
    // Used pixels, counted from the top left, so that any rectangle's count is four look-ups.
    std::vector<int> used((width + 1) * (height + 1), 0);
    const auto at = [&](int x, int y) -> int& { return used[y * (width + 1) + x]; };
    std::vector<char> taken(width * height, 0);
    for (const Shown& control : Controls())
        for (int y = control.place.top; y < control.place.top + control.place.height; ++y)
            for (int x = control.place.left; x < control.place.left + control.place.width; ++x)
                taken[y * width + x] = 1;
    for (int y = 1; y <= height; ++y)
        for (int x = 1; x <= width; ++x)
            at(x, y) =
                taken[(y - 1) * width + x - 1] + at(x - 1, y) + at(x, y - 1) - at(x - 1, y - 1);
    const int key = static_cast<int>(std::ceil(LeastTargetMm * screen.pixelsPerMm));
    for (int y = 0; y + key <= height; ++y)
        for (int x = 0; x + key <= width; ++x) {
            const int inside = at(x + key, y + key) - at(x, y + key) - at(x + key, y) + at(x, y);
            ASSERT_GT(inside, 0) << "room for a key at " << x << ',' << y;
        }
}

// The readouts on the right of the panel end flush at its right, one under the other.
TEST_P(FullScreenFaceTest, RightHandReadoutsEndFlushWithEachOther) {
    const auto right = [](const PlatePlace& place) { return place.left + place.width; };
    EXPECT_EQ(right(face.rawReadout.place), right(face.adapterCount.place));
    EXPECT_EQ(face.rawReadout.alignment, TextAlignment::TopRight);
    EXPECT_EQ(face.adapterCount.alignment, TextAlignment::TopRight);
}

// Distance in pixels between two places side by side or one over the other; 0 where they touch
// or overlap.
int Apart(const PlatePlace& a, const PlatePlace& b) {
    const int across = std::max({0, b.left - (a.left + a.width), a.left - (b.left + b.width)});
    const int down = std::max({0, b.top - (a.top + a.height), a.top - (b.top + b.height)});
    return std::max(across, down);
}

// Every key keeps 2 mm from the readout panel's and the display window's frames, and the ink of
// each line the driver reads in a frame (centred in its place) 2 mm inside it. The small readouts
// are the panel's own, near its edges as on the plate.
TEST_P(FullScreenFaceTest, NothingComesWithinTwoMillimetresOfAFrameNotItsOwn) {
    const double least = 2 * screen.pixelsPerMm;
    const PlatePlace frames[] = {face.readoutPanel, face.displayWindow};
    std::vector<Shown> keys;
    for (const Shown& control : Controls())
        if (control.name != "readout panel" && control.name != "display window")
            keys.push_back(control);
    for (const Shown& key : keys)
        for (const PlatePlace& frame : frames)
            EXPECT_GE(Apart(key.place, frame), least) << key.name;
    EXPECT_GE(Apart(face.readoutPanel, face.displayWindow), least);

    const auto inside = [&](const PlatePlace& text, const PlatePlace& frame) {
        EXPECT_GE(text.top - frame.top, least);
        EXPECT_GE(frame.top + frame.height - (text.top + text.height), least);
    };
    const PlatePlace panel{0, 0, face.readoutPanel.width, face.readoutPanel.height};
    const auto ink = [](const FacePlace& line) {
        return PlatePlace{line.place.left,
                          line.place.top + (line.place.height - line.textHeight) / 2,
                          line.place.width, line.textHeight};
    };
    for (const FacePlace* line : {&face.frequency, &face.stationName}) inside(ink(*line), panel);
    for (const FacePlace* line : {&face.muteIndicator, &face.memoryIndicator, &face.presetIndicator,
                                  &face.boardMissingIndicator, &face.notice}) {
        SCOPED_TRACE(line - &face.muteIndicator);
        inside(ink(*line), face.displayWindow);
    }
}

INSTANTIATE_TEST_SUITE_P(CarScreens, FullScreenFaceTest, ::testing::ValuesIn(Screens),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + "at" +
                                    std::to_string(static_cast<int>(info.param.pixelsPerMm * 100));
                         });

}  // namespace
}  // namespace mirelkan::front
