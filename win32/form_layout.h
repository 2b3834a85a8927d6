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

// Which of the face's inks a control's text is drawn in.
enum class Ink { Caption, Display, Readout, Warning };

struct FormControl {
    int id;
    ControlKind kind;
    RECT at;  // left, top, right, bottom at 96 dpi, in its parent (the form or Panel1)
    const wchar_t* caption;
    Face face;
    int pixelHeight;  // of the face, at 96 dpi
    Ink ink;          // of the text
    UINT alignment;   // DrawText's, for the texts of the readouts and indicators
};

// The form's controls, the panel before the readouts it holds.
std::span<const FormControl> FormControls();

// The control with this id; null when there is none.
const FormControl* FindFormControl(int id);

// Where the control lies on the plate at 96 dpi: readouts are placed in the panel.
RECT OnPlate(const FormControl& control);

}  // namespace mirelkan::win32
