#include "win32/media_keys.h"

namespace mirelkan::win32 {

namespace {

struct HotKey {
    int id;
    UINT virtualKey;
    MediaAction action;
};

constexpr HotKey HotKeys[] = {
    {1, VK_MEDIA_PLAY_PAUSE, MediaAction::PlayPause},
    {2, VK_MEDIA_STOP, MediaAction::Pause},
    {3, VK_MEDIA_NEXT_TRACK, MediaAction::Next},
    {4, VK_MEDIA_PREV_TRACK, MediaAction::Previous},
};

}  // namespace

std::optional<MediaAction> ActionOfAppCommand(int command) {
    switch (command) {
        case APPCOMMAND_MEDIA_PLAY_PAUSE:
        case APPCOMMAND_MEDIA_PLAY:
        case APPCOMMAND_VOLUME_MUTE:
            return MediaAction::PlayPause;
        case APPCOMMAND_MEDIA_PAUSE:
        case APPCOMMAND_MEDIA_STOP:
            return MediaAction::Pause;
        case APPCOMMAND_MEDIA_NEXTTRACK:
            return MediaAction::Next;
        case APPCOMMAND_MEDIA_PREVIOUSTRACK:
            return MediaAction::Previous;
        case APPCOMMAND_MEDIA_FAST_FORWARD:
            return MediaAction::SeekUp;
        case APPCOMMAND_MEDIA_REWIND:
            return MediaAction::SeekDown;
        default:
            return std::nullopt;
    }
}

void RegisterMediaHotKeys(HWND window) {
    // A key another program holds stays its own: RegisterHotKey then fails, and the panel still
    // has the key through WM_APPCOMMAND while it has the focus. A held key is one press.
    for (const HotKey& key : HotKeys) RegisterHotKey(window, key.id, MOD_NOREPEAT, key.virtualKey);
}

void UnregisterMediaHotKeys(HWND window) {
    for (const HotKey& key : HotKeys) UnregisterHotKey(window, key.id);
}

std::optional<MediaAction> ActionOfHotKey(WPARAM id) {
    for (const HotKey& key : HotKeys)
        if (static_cast<WPARAM>(key.id) == id) return key.action;
    return std::nullopt;
}

}  // namespace mirelkan::win32
