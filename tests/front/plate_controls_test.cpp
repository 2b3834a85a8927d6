// The faceplate's one table of controls, which both front ends build their controls from.
#include "front/plate_controls.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "front/keyboard_keys.h"
#include "tests/front/plate_geometry.h"

namespace mirelkan::front {
namespace {

bool IsKey(const PlateControl& control) {
    return control.kind == ControlKind::StepKey || control.kind == ControlKind::PresetKey ||
           control.kind == ControlKind::InfoKey || control.kind == ControlKind::LatchingKey;
}

// The keys of the faceplate, where the form has always had them, each with the handler
// named after it.
struct KeyOfThePlate {
    const char* name;
    PlatePlace place;
    const char* caption;
    void (KeyHandlers::*click)();
};
const KeyOfThePlate Keys[] = {
    {"SpeedButton2", {698, 136, 109, 52}, "MUTE", &KeyHandlers::SpeedButton2Click},
    {"SpeedButton1", {698, 188, 109, 52}, "MEMORY", &KeyHandlers::SpeedButton1Click},
    {"BitBtn5", {19, 165, 75, 61}, "<< 1 MHz", &KeyHandlers::BitBtn5Click},
    {"BitBtn4", {94, 165, 75, 61}, "1 MHz >>", &KeyHandlers::BitBtn4Click},
    {"BitBtn2", {19, 239, 75, 61}, "<< 0,5 MHz", &KeyHandlers::BitBtn2Click},
    {"BitBtn3", {94, 239, 75, 61}, "0,5 MHz >>", &KeyHandlers::BitBtn3Click},
    {"BitBtn1", {195, 75, 125, 107}, "1", &KeyHandlers::BitBtn1Click},
    {"BitBtn6", {320, 75, 125, 107}, "2", &KeyHandlers::BitBtn6Click},
    {"BitBtn7", {445, 75, 126, 107}, "3", &KeyHandlers::BitBtn7Click},
    {"BitBtn8", {571, 75, 125, 107}, "4", &KeyHandlers::BitBtn8Click},
    {"BitBtn9", {195, 183, 125, 111}, "5", &KeyHandlers::BitBtn9Click},
    {"BitBtn10", {320, 183, 125, 111}, "6", &KeyHandlers::BitBtn10Click},
    {"BitBtn11", {445, 183, 126, 111}, "7", &KeyHandlers::BitBtn11Click},
    {"BitBtn12", {571, 183, 125, 111}, "8", &KeyHandlers::BitBtn12Click},
};

TEST(PlateControls, TheKeysStandWhereTheFaceplateHasThemWithTheirCaptionsAndHandlers) {
    for (const KeyOfThePlate& key : Keys) {
        SCOPED_TRACE(key.name);
        const PlateControl* control = FindPlateControl(key.name);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(IsKey(*control));
        EXPECT_EQ(control->place.left, key.place.left);
        EXPECT_EQ(control->place.top, key.place.top);
        EXPECT_EQ(control->place.width, key.place.width);
        EXPECT_EQ(control->place.height, key.place.height);
        EXPECT_STREQ(control->caption, key.caption);
        EXPECT_TRUE(control->click == key.click);
    }
    // "i" opens the view's own box, and nothing but a key is clicked.
    const PlateControl* info = FindPlateControl("BitBtn13");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->kind, ControlKind::InfoKey);
    EXPECT_STREQ(info->caption, "i");
    for (const PlateControl& control : PlateControls())
        if (!IsKey(control)) {
            EXPECT_EQ(control.click, nullptr) << control.name;
        }
}

// Every control lies on the plate, a readout inside the panel, and no two keys share a pixel;
// names are unique, and each tells its number.
TEST(PlateControls, EveryControlIsOnThePlateAndNoTwoKeysOverlap) {
    const PlatePlace plate{0, 0, PlateWidth, PlateHeight};
    const PlateControl* panel = FindPlateControl("Panel1");
    ASSERT_NE(panel, nullptr);
    std::set<std::string> names;
    for (const PlateControl& control : PlateControls()) {
        SCOPED_TRACE(control.name);
        EXPECT_TRUE(names.insert(control.name).second);
        EXPECT_GT(control.place.width, 0);
        EXPECT_GT(control.place.height, 0);
        EXPECT_GT(control.fontSize, 0);
        EXPECT_TRUE(Within(OnPlate(control), plate));
        if (control.kind == ControlKind::Readout) {
            EXPECT_TRUE(Within(OnPlate(control), panel->place));
        }
        EXPECT_TRUE(
            std::string(control.name).ends_with(std::to_string(NumberInName(control.name))));
        for (const PlateControl& other : PlateControls())
            if (&other != &control && IsKey(control) && IsKey(other)) {
                EXPECT_FALSE(Overlap(control.place, other.place)) << other.name;
            }
    }
    EXPECT_EQ(NumberInName("BitBtn13"), 13);
    EXPECT_EQ(FindPlateControl("BitBtn14"), nullptr);
}

// The panel comes before the readouts it holds; the notice after every line it hides; the preset
// keys in the order Tab visits them, "1" to "8".
TEST(PlateControls, TheOrderIsTheStackingAndTabOrder) {
    const auto controls = PlateControls();
    const auto indexOf = [&](std::string_view name) {
        return FindPlateControl(name) - controls.data();
    };
    std::string captions;
    for (const PlateControl& control : controls) {
        if (control.kind == ControlKind::Readout) {
            EXPECT_GT(indexOf(control.name), indexOf("Panel1")) << control.name;
        }
        if (control.kind == ControlKind::Indicator && std::string_view(control.name) != "Label8") {
            EXPECT_LT(indexOf(control.name), indexOf("Label8")) << control.name;
        }
        if (control.kind == ControlKind::PresetKey) captions += control.caption;
    }
    EXPECT_EQ(captions, "12345678");
}

// Every control a keyboard key presses is a key of the table.
TEST(PlateControls, EveryKeyboardKeyPressesAKeyOfTheTable) {
    for (const KeyBinding& binding : KeyBindings()) {
        const std::string name = NameOf(binding.control);
        const PlateControl* control = FindPlateControl(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(IsKey(*control)) << name;
    }
}

// Preset key N is the key captioned "N" in the Nth place of the ring; no other control is one.
TEST(PlateControls, EachPresetKeyIsTheKeyOfItsNumber) {
    std::set<int> keys;
    for (const PlateControl& control : PlateControls()) {
        EXPECT_EQ(control.presetKey != 0, control.kind == ControlKind::PresetKey) << control.name;
        if (control.presetKey != 0) {
            EXPECT_TRUE(keys.insert(control.presetKey).second);
        }
    }
    EXPECT_EQ(keys, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (int key = 1; key <= 8; ++key) {
        const PlateControl& control = PresetKeyControl(key);
        EXPECT_EQ(control.caption, std::to_string(key));
        EXPECT_EQ(control.place.left, PresetKeyPlaces[key - 1].left);
        EXPECT_EQ(control.place.top, PresetKeyPlaces[key - 1].top);
    }
    EXPECT_STREQ(PresetKeyControl(8).name, "BitBtn12");
    EXPECT_THROW(PresetKeyControl(0), std::out_of_range);
    EXPECT_THROW(PresetKeyControl(9), std::out_of_range);
}

bool Same(Rgb a, Rgb b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

// Muted, only the frequency and the station's name dim; every other text keeps its ink.
TEST(PlateControls, OnlyTheFrequencyAndTheNameDimWhileMuted) {
    for (const PanelFace face : {PanelFace::Day, PanelFace::Night}) {
        std::set<std::string> dimming;
        for (const PlateControl& control : PlateControls()) {
            const Rgb playing = InkOf(control.ink, face, false);
            const Rgb muted = InkOf(control.ink, face, true);
            if (!Same(playing, muted)) {
                dimming.insert(control.name);
                EXPECT_TRUE(Same(playing, InksFor(face).display)) << control.name;
                EXPECT_TRUE(Same(muted, InksFor(face).dimmed)) << control.name;
            }
        }
        EXPECT_EQ(dimming, (std::set<std::string>{"Label2", "Label10"}));
    }
    EXPECT_TRUE(
        Same(InkOf(FindPlateControl("Label9")->ink, PanelFace::Day, false), DayInks.warning));
    EXPECT_TRUE(
        Same(InkOf(FindPlateControl("Label1")->ink, PanelFace::Night, true), NightInks.readout));
}

}  // namespace
}  // namespace mirelkan::front
