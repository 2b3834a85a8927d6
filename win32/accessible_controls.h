#pragma once

#include <windows.h>

namespace mirelkan {
class Radio;
}

namespace mirelkan::win32 {

// Tells screen readers (Narrator, NVDA) what each control of the form is, in the radio's words
// ("Preset 3, Radio Paradise, 87.5 MHz", "Frequency, FM 98.2"), without touching the window
// texts that other programs and the tests read: each control answers WM_GETOBJECT with the
// system's own accessible object for it, whose name, description, role and state are taken from
// the radio when asked. The radio outlives the controls.
void AnswerScreenReaders(HWND form, const Radio& radio);

// Tells them which names and states have changed since, once one has asked for a control.
void AnnounceChanges(HWND form);

}  // namespace mirelkan::win32
