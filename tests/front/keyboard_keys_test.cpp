// The keyboard's keys of a front panel, as both toolkits take them.
#include "front/keyboard_keys.h"

#include <gtest/gtest.h>

#include <set>

namespace mirelkan::front {
namespace {

using Kind = ControlName::Kind;
using Named = KeyboardKey::Named;

// Digits and function keys of one number press the same control, but the control's number is its
// own: '2' presses BitBtn 6 and '8' presses BitBtn 12. Control counts as part of the key, so Left
// gives BitBtn 2 and Ctrl+Left BitBtn 5, while Ctrl with M, F3 or PageUp presses nothing. The rows
// for '9' and F9 hold the upper end of the presets, which stop at 8.
TEST(KeyboardKeys, EachKeyPressesTheControlItIsBoundTo) {
    const std::pair<KeyboardKey, std::optional<ControlName>> cases[] = {
        {{'1'}, ControlName{Kind::BitBtn, 1}},
        {{'2'}, ControlName{Kind::BitBtn, 6}},
        {{'8'}, ControlName{Kind::BitBtn, 12}},
        {{'1', Named::Function}, ControlName{Kind::BitBtn, 1}},
        {{'3', Named::Function}, ControlName{Kind::BitBtn, 7}},
        {{'8', Named::Function}, ControlName{Kind::BitBtn, 12}},
        {{'9', Named::Function}, std::nullopt},
        {{'3', Named::Function, true}, std::nullopt},
        {{0, Named::Left}, ControlName{Kind::BitBtn, 2}},
        {{0, Named::Left, true}, ControlName{Kind::BitBtn, 5}},
        {{0, Named::PageUp}, ControlName{Kind::BitBtn, 4}},
        {{'M'}, ControlName{Kind::SpeedButton, 2}},
        {{'S'}, ControlName{Kind::SpeedButton, 1}},
        {{'I'}, ControlName{Kind::BitBtn, 13}},
        {{'9'}, std::nullopt},
        {{'M', Named::None, true}, std::nullopt},
        {{0, Named::PageUp, true}, std::nullopt},
    };
    for (const auto& [key, control] : cases)
        EXPECT_EQ(ControlOfKey(key), control) << key.character << int(key.named) << key.control;
}

// No key is bound twice, and each of the fifteen keys of the faceplate has one or two.
TEST(KeyboardKeys, EveryControlOnceAndNoKeyTwice) {
    // Kind and number go in as plain ints because a pair of ints already has the ordering a set
    // needs. A control listed in two bindings makes the second insert return false.
    std::set<std::pair<int, int>> controls;
    int keys = 0;
    for (const KeyBinding& binding : KeyBindings()) {
        EXPECT_TRUE(controls.insert({int(binding.control.kind), binding.control.number}).second);
        EXPECT_FALSE(binding.keys.empty());
        for (const KeyboardKey& key : binding.keys) {
            // Looking the key up again is what finds a double binding: the lookup gives one
            // control, and since no control is listed twice, a key standing in two bindings must
            // fail in one of them.
            EXPECT_EQ(ControlOfKey(key), binding.control);
            ++keys;
        }
    }
    EXPECT_EQ(controls.size(), 15u);
    // With one or two keys to a control, 25 keys on fifteen controls means ten have two and five
    // have one: 10 * 2 + 5.
    EXPECT_EQ(keys, 25);
}

// What a tooltip and a screen reader say of a key: what it does, then its keyboard keys.
TEST(KeyboardKeys, DescriptionsSayWhatAKeyDoesAndNameItsKeys) {
    // A second key follows after "or", and a key held with Control is written "Ctrl+". A control
    // that no key presses, such as Label2, gets an empty text rather than an error.
    const std::pair<const char*, const char*> cases[] = {
        {"BitBtn5", "1 MHz down: PgDown or Ctrl+Left"},
        {"BitBtn3", "0,1 MHz up: Right"},
        {"BitBtn7", "Tune to preset 3, or store the station there after MEMORY: 3 or F3"},
        {"SpeedButton2", "Sound off, or on again: M"},
        {"Label2", ""},
    };
    for (const auto& [control, description] : cases)
        EXPECT_EQ(KeyDescription(control), description) << control;
}

TEST(KeyboardKeys, TheActionKeysDoTheirActionsAndPressNoControl) {
    using Action = PanelAction;
    // Several keys may share an action, as PlayPause and VolumeMute do, while Stop has one of its
    // own. 'M' presses a control and so has no action here, and N with Control held is another key
    // than N alone.
    const std::pair<KeyboardKey, std::optional<PanelAction>> cases[] = {
        {{0, Named::F11}, Action::ToggleFullScreen},
        {{0, Named::Escape}, Action::LeaveFullScreen},
        {{'N'}, Action::ToggleNight},
        {{'N', Named::None, true}, std::nullopt},
        {{0, Named::PlayPause}, Action::PressMute},
        {{0, Named::VolumeMute}, Action::PressMute},
        {{0, Named::Stop}, Action::Mute},
        {{0, Named::NextTrack}, Action::NextPreset},
        {{0, Named::Rewind}, Action::SeekDown},
        {{'M'}, std::nullopt},
    };
    for (const auto& [key, action] : cases)
        EXPECT_EQ(ActionOfKey(key), action) << key.character << int(key.named) << key.control;
    std::set<std::pair<int, int>> keys;
    for (const ActionBinding& binding : ActionBindings()) {
        // The two tables must stay apart: a key found in both would press a control and do an
        // action as well.
        EXPECT_EQ(ControlOfKey(binding.key), std::nullopt);
        // Control is left out of the pair on purpose or not at all relied on: two action bindings
        // that differ only in Control fail here.
        EXPECT_TRUE(keys.insert({binding.key.character, int(binding.key.named)}).second);
        // Only the seek keys and the window's own keys go on while held.
        EXPECT_EQ(binding.repeats, binding.action != Action::PressMute &&
                                       binding.action != Action::Mute &&
                                       binding.action != Action::NextPreset &&
                                       binding.action != Action::PreviousPreset);
    }
}

}  // namespace
}  // namespace mirelkan::front
