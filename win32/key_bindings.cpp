/*
 * Maps virtual keys to the ids of the form's controls and tells which of those controls repeat.
 * Digits go through a table, the arrows mean something else with Ctrl, and the remaining keys
 * count only without it.
 */
#include "win32/key_bindings.h"

#include "win32/control_ids.h"

namespace mirelkan::win32 {

namespace {

// The preset keys' captions "1" to "8", in order of their BitBtn numbers.
constexpr int PresetKeys[] = {1, 6, 7, 8, 9, 10, 11, 12};

}  // namespace

std::optional<int> ControlOfKey(UINT virtualKey, bool control) {
    // '3' gives index 2 and so BitBtn 7; the table is needed because the numbers jump from 1 to 6.
    if (virtualKey >= '1' && virtualKey <= '8' && !control)
        return BitBtnId(PresetKeys[virtualKey - '1']);
    switch (virtualKey) {
        case VK_LEFT:
            return BitBtnId(control ? 5 : 2);
        case VK_RIGHT:
            return BitBtnId(control ? 4 : 3);
        default:
            break;
    }
    if (control) return std::nullopt;
    switch (virtualKey) {
        case VK_NEXT:
            return BitBtnId(5);
        case VK_PRIOR:
            return BitBtnId(4);
        case 'M':
            return SpeedButtonId(2);
        case 'S':
            return SpeedButtonId(1);
        case 'I':
            return BitBtnId(13);
        default:
            return std::nullopt;
    }
}

// The comparison needs the ids of BitBtn 2 to 5 to lie in a row.
bool RepeatsWhileHeld(int control) { return control >= BitBtnId(2) && control <= BitBtnId(5); }

}  // namespace mirelkan::win32
