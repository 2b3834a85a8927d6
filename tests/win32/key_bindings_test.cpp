/*
 * Checks the tables that turn Windows input into what the panel does. A key with its Ctrl state
 * can stand for a control to press or for an action of the front, and a media command for an
 * action; input that is bound to nothing gives nullopt.
 */
#include "win32/key_bindings.h"

#include <gtest/gtest.h>

#include "win32/control_ids.h"
#include "win32/media_keys.h"

namespace mirelkan::win32 {
namespace {

TEST(KeyBindings, KeysPressTheLinuxPanelsControls) {
    const struct {
        UINT key;
        // Whether Ctrl is held. It turns the arrows into the keys that Page Up and Page Down
        // press, and leaves M and 1 without a control.
        bool control;
        std::optional<int> pressed;
    } bindings[] = {
        {'1', false, BitBtnId(1)},       {'2', false, BitBtnId(6)},
        {'8', false, BitBtnId(12)},      {VK_LEFT, false, BitBtnId(2)},
        {VK_RIGHT, false, BitBtnId(3)},  {VK_LEFT, true, BitBtnId(5)},
        {VK_RIGHT, true, BitBtnId(4)},   {VK_NEXT, false, BitBtnId(5)},
        {VK_PRIOR, false, BitBtnId(4)},  {'M', false, SpeedButtonId(2)},
        {'S', false, SpeedButtonId(1)},  {'I', false, BitBtnId(13)},
        {'9', false, std::nullopt},      {'0', false, std::nullopt},
        {'M', true, std::nullopt},       {'1', true, std::nullopt},
        {VK_SPACE, false, std::nullopt},
    };
    // The message names the key by its code, so a failure on '9' reads 57.
    for (const auto& binding : bindings)
        EXPECT_EQ(ControlOfKey(binding.key, binding.control), binding.pressed)
            << binding.key << (binding.control ? " with Ctrl" : "");
}

TEST(KeyBindings, OnlyTheStepKeysRepeatWhileHeld) {
    // The four step keys are 2 to 5; presets, info and the two latching keys must act once per
    // press, however long the key is held.
    for (const int step : {2, 3, 4, 5}) EXPECT_TRUE(RepeatsWhileHeld(BitBtnId(step)));
    for (const int id : {BitBtnId(1), BitBtnId(13), SpeedButtonId(1), SpeedButtonId(2)})
        EXPECT_FALSE(RepeatsWhileHeld(id));
}

// F11, Escape and N, and the media keys as Windows sends them, do the front's actions.
TEST(KeyBindings, TheWindowsKeysOfThePanelsActionsDoThem) {
    using Action = front::PanelAction;
    EXPECT_EQ(ActionOfKey(VK_F11, false), Action::ToggleFullScreen);
    EXPECT_EQ(ActionOfKey(VK_ESCAPE, false), Action::LeaveFullScreen);
    EXPECT_EQ(ActionOfKey('N', false), Action::ToggleNight);
    EXPECT_EQ(ActionOfKey('N', true), std::nullopt);
    // M presses a control and so is no action, which keeps one key press from being served by both
    // tables.
    EXPECT_EQ(ActionOfKey('M', false), std::nullopt);
    EXPECT_EQ(ActionOfAppCommand(APPCOMMAND_MEDIA_PLAY_PAUSE), Action::PressMute);
    EXPECT_EQ(ActionOfAppCommand(APPCOMMAND_VOLUME_MUTE), Action::PressMute);
    // Stop gives Mute and not PressMute, the action that play/pause and the volume mute key share.
    EXPECT_EQ(ActionOfAppCommand(APPCOMMAND_MEDIA_STOP), Action::Mute);
    EXPECT_EQ(ActionOfAppCommand(APPCOMMAND_MEDIA_PREVIOUSTRACK), Action::PreviousPreset);
    EXPECT_EQ(ActionOfAppCommand(APPCOMMAND_MEDIA_FAST_FORWARD), Action::SeekUp);
    EXPECT_EQ(ActionOfAppCommand(APPCOMMAND_VOLUME_UP), std::nullopt);
}

}  // namespace
}  // namespace mirelkan::win32
