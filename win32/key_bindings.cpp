/*
 * Turns Windows virtual key codes into the front's keyboard keys and asks the front's table what
 * they do. ControlOfKey and ActionOfKey both go through KeyOf, so a key it doesn't know gives
 * nothing in either; RepeatsWhileHeld takes a control id such as ControlOfKey returns.
 */
#include "win32/key_bindings.h"

#include "front/keyboard_keys.h"
#include "win32/control_ids.h"
#include "win32/form_layout.h"

namespace mirelkan::win32 {

namespace {

std::optional<front::KeyboardKey> KeyOf(UINT virtualKey, bool control) {
    using Named = front::KeyboardKey::Named;
    // Digits and letters are their own virtual key codes.
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return front::KeyboardKey{static_cast<char>(virtualKey), Named::None, control};
    // The character is the function key's number, and Named::Function sets it apart from the
    // digit: VK_F3 gives '1' + 2 = '3'.
    if (virtualKey >= VK_F1 && virtualKey <= VK_F8)
        return front::KeyboardKey{static_cast<char>('1' + virtualKey - VK_F1), Named::Function,
                                  control};
    switch (virtualKey) {
        case VK_LEFT:
            return front::KeyboardKey{0, Named::Left, control};
        case VK_RIGHT:
            return front::KeyboardKey{0, Named::Right, control};
        case VK_PRIOR:
            return front::KeyboardKey{0, Named::PageUp, control};
        case VK_NEXT:
            return front::KeyboardKey{0, Named::PageDown, control};
        case VK_F11:
            return front::KeyboardKey{0, Named::F11, control};
        case VK_ESCAPE:
            return front::KeyboardKey{0, Named::Escape, control};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<int> ControlOfKey(UINT virtualKey, bool control) {
    const std::optional<front::KeyboardKey> key = KeyOf(virtualKey, control);
    if (!key) return std::nullopt;
    const std::optional<front::ControlName> pressed = front::ControlOfKey(*key);
    // A key that KeyOf knows may still press no control in the table.
    if (!pressed) return std::nullopt;
    // BitBtn and speed button numbers go through different id functions, so the number means
    // nothing without its kind.
    return pressed->kind == front::ControlName::Kind::BitBtn ? BitBtnId(pressed->number)
                                                             : SpeedButtonId(pressed->number);
}

std::optional<front::PanelAction> ActionOfKey(UINT virtualKey, bool control) {
    const std::optional<front::KeyboardKey> key = KeyOf(virtualKey, control);
    if (!key) return std::nullopt;
    return front::ActionOfKey(*key);
}

bool RepeatsWhileHeld(int control) {
    const FormControl* held = FindFormControl(control);
    // An id that is no control of the form does not repeat.
    return held != nullptr && held->kind == ControlKind::StepKey;
}

}  // namespace mirelkan::win32
