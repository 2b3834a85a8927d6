/*
 * Turns media keys into the front's panel actions by two routes that meet in front::ActionOfKey.
 * WM_APPCOMMAND's command is translated by a switch, WM_HOTKEY's id by the HotKeys table. The same
 * table drives registering and unregistering, so a key added there is handled in all three places.
 */
#include "win32/media_keys.h"

namespace mirelkan::win32 {

namespace {

using Named = front::KeyboardKey::Named;

struct HotKey {
    int id;
    UINT virtualKey;
    Named key;
};

// The ids come back as WM_HOTKEY's wParam, so each must be different.
constexpr HotKey HotKeys[] = {
    {1, VK_MEDIA_PLAY_PAUSE, Named::PlayPause},
    {2, VK_MEDIA_STOP, Named::Stop},
    {3, VK_MEDIA_NEXT_TRACK, Named::NextTrack},
    {4, VK_MEDIA_PREV_TRACK, Named::PreviousTrack},
};

// Play and pause are told apart from the play/pause toggle here, which the hot keys do not do.
std::optional<Named> KeyOfAppCommand(int command) {
    switch (command) {
        case APPCOMMAND_MEDIA_PLAY_PAUSE:
            return Named::PlayPause;
        case APPCOMMAND_MEDIA_PLAY:
            return Named::Play;
        case APPCOMMAND_VOLUME_MUTE:
            return Named::VolumeMute;
        case APPCOMMAND_MEDIA_PAUSE:
            return Named::Pause;
        case APPCOMMAND_MEDIA_STOP:
            return Named::Stop;
        case APPCOMMAND_MEDIA_NEXTTRACK:
            return Named::NextTrack;
        case APPCOMMAND_MEDIA_PREVIOUSTRACK:
            return Named::PreviousTrack;
        case APPCOMMAND_MEDIA_FAST_FORWARD:
            return Named::FastForward;
        case APPCOMMAND_MEDIA_REWIND:
            return Named::Rewind;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<front::PanelAction> ActionOfAppCommand(int command) {
    const std::optional<Named> key = KeyOfAppCommand(command);
    if (!key) return std::nullopt;
    return front::ActionOfKey({0, *key});
}

void RegisterMediaHotKeys(HWND window) {
    // A key another program holds stays its own: RegisterHotKey then fails, and the panel still
    // has the key through WM_APPCOMMAND while it has the focus. A held key is one press.
    for (const HotKey& key : HotKeys) RegisterHotKey(window, key.id, MOD_NOREPEAT, key.virtualKey);
}

void UnregisterMediaHotKeys(HWND window) {
    // For a key that was never obtained the call merely fails, so no record of the successes is
    // kept.
    for (const HotKey& key : HotKeys) UnregisterHotKey(window, key.id);
}

std::optional<front::PanelAction> ActionOfHotKey(WPARAM id) {
    // An id outside the table falls through to no action.
    for (const HotKey& key : HotKeys)
        if (static_cast<WPARAM>(key.id) == id) return front::ActionOfKey({0, key.key});
    return std::nullopt;
}

}  // namespace mirelkan::win32
