#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

#include "front/plate_controls.h"
#include "win32/panel_fonts.h"

namespace mirelkan::win32 {

using front::ControlKind;
using Ink = front::TextInk;

// A control of the faceplate's table as the window makes it.
struct FormControl {
    int id;
    ControlKind kind;
    int presetKey;  // "1" to "8"; 0 for a control that is no preset key
    RECT at;        // left, top, right, bottom at 96 dpi, in its parent (the form or Panel1)
    std::wstring caption;
    Face face;
    int pixelHeight;  // of the face, at 96 dpi
    Ink ink;          // of the text
    UINT alignment;   // DrawText's, for the texts of the readouts and indicators
    void (front::KeyHandlers::*click)();  // none for "i", whose box is the form's
};

// DrawText's alignment for a text that stands so in its place.
UINT TextFormatOf(front::TextAlignment alignment);

// The form's controls, in the faceplate table's order.
std::span<const FormControl> FormControls();

// The id of the control of that name in the faceplate's table: BitBtnId(5) for "BitBtn5".
int IdOf(std::string_view name);

// The control with this id; null when there is none.
const FormControl* FindFormControl(int id);

// Where the control lies on the plate at 96 dpi: readouts are placed in the panel.
RECT OnPlate(const FormControl& control);

}  // namespace mirelkan::win32
