#pragma once

#include <windows.h>

#include <span>

#include "win32/panel_fonts.h"

namespace mirelkan::win32 {

// How a control of the form is made and drawn.
enum class ControlKind {
    StepKey,      // push button, a flat cap
    PresetKey,    // push button, a round cap in the faceplate's key ring; a tab stop
    InfoKey,      // push button, a flat cap
    LatchingKey,  // push-like check button: MUTE and MEMORY
    Panel,        // the black panel of the readouts
    Readout,      // static control in the panel
    Indicator,    // static control in the display window above MUTE
};

struct FormControl {
    int id;
    ControlKind kind;
    RECT at;  // left, top, right, bottom at 96 dpi, in its parent (the form or Panel1)
    const wchar_t* caption;
    Face face;
    int pixelHeight;  // of the face, at 96 dpi
    COLORREF colour;  // of the text
    UINT alignment;   // DrawText's, for the texts of the readouts and indicators
};

// The form's controls, the panel before the readouts it holds.
std::span<const FormControl> FormControls();

// The control with this id; null when there is none.
const FormControl* FindFormControl(int id);

// Where the control lies on the plate at 96 dpi: readouts are placed in the panel.
RECT OnPlate(const FormControl& control);

// The colour of the window's text, and of the readouts.
inline constexpr COLORREF Grey = RGB(0x80, 0x80, 0x80);
inline constexpr COLORREF Silver = RGB(0xC0, 0xC0, 0xC0);
// The colour of the sign of a missing tuner board.
inline constexpr COLORREF Amber = RGB(0xFF, 0x9A, 0x1F);
inline constexpr int WindowFontHeight = 11;

}  // namespace mirelkan::win32
