// The full-screen face on the screens a car PC has, each at its own resolution: whatever the
// shape, a driver can hit every key and read every text, and the face fills the screen.
#include "front/full_screen_face.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    const FullScreenFace face = FullScreenFaceOf(screen);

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

// Each control of the table once, where the face has it; the name under the frequency stands on
// its preset key instead.
TEST_P(FullScreenFaceTest, PlacesEveryControlOfTheTableButTheNameOnce) {
    std::set<std::string> placed;
    for (const PlacedControl& control : PlacedControls(face)) {
        ASSERT_NE(FindPlateControl(control.name), nullptr) << control.name;
        EXPECT_TRUE(placed.insert(control.name).second) << control.name;
    }
    std::set<std::string> wanted;
    for (const PlateControl& control : PlateControls())
        if (std::string(control.name) != "Label10") wanted.insert(control.name);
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
    const PlatePlace readouts[] = {face.frequency.place, face.wordReadout.place,
                                   face.rawReadout.place, face.adapterCount.place};
    for (const PlatePlace& label : readouts) EXPECT_TRUE(Within(InPanel(label, panel), panel));
    EXPECT_FALSE(Overlap(face.frequency.place, face.wordReadout.place));
    EXPECT_FALSE(Overlap(face.frequency.place, face.rawReadout.place));
    EXPECT_FALSE(Overlap(face.wordReadout.place, face.rawReadout.place));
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

INSTANTIATE_TEST_SUITE_P(CarScreens, FullScreenFaceTest, ::testing::ValuesIn(Screens),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + "at" +
                                    std::to_string(static_cast<int>(info.param.pixelsPerMm * 100));
                         });

}  // namespace
}  // namespace mirelkan::front
