#pragma once

#include <span>
#include <string_view>

#include "front/face_inks.h"
#include "front/key_handlers.h"
#include "front/plate_places.h"

namespace mirelkan::front {

// What a control of the faceplate is, and so how a view makes and draws it.
enum class ControlKind {
    StepKey,      // push button, a flat cap that repeats while held
    PresetKey,    // push button, a round cap in the faceplate's key ring; a tab stop
    InfoKey,      // push button, a flat cap: "i"
    LatchingKey,  // MUTE and MEMORY, each in a group of its own that may be all up
    Panel,        // the black panel of the readouts
    Readout,      // a label in the panel
    Indicator,    // a line of the display window above MUTE
};

// The faces a control's text is drawn in.
enum class PlateFace {
    Display,  // OSP-DIN: the narrow, square face of the keys and the frequency display, bold
    Readout,  // Liberation Sans: the window's small face, the word and raw readouts, the name
};

// Which of the face's inks a control's text is drawn in.
enum class TextInk {
    Caption,
    Display,
    // The frequency and the station's name: the display's ink, dimmed while the sound is off,
    // still there, plainly not playing.
    DisplayDimmedWhileMuted,
    Readout,
    Warning,
};

enum class TextAlignment { TopLeft, TopCentre, TopRight, Centre };

struct PlateControl {
    const char* name;  // "BitBtn1", "Label2", ...
    ControlKind kind;
    int presetKey;        // "1" to "8" as the preset key it is; 0 for any other control
    PlatePlace place;     // in its parent: the plate, or the panel for a readout
    const char* caption;  // what it shows until the program first writes it
    PlateFace face;
    int fontSize;  // pixels at 96 dpi
    TextInk ink;
    TextAlignment alignment;
    // What a click does; none for "i", whose box is the view's, nor for what is not a key.
    void (KeyHandlers::*click)() = nullptr;
    // A text wider than the control is cut with "…" rather than clipped.
    bool cut = false;
};

// Every control of the faceplate, in the order a view creates them, bottom to top: the keys,
// the panel before the readouts it holds, then the display window's lines, the notice last so
// that it lies over the lines it hides. The preset keys come in the order Tab visits them.
std::span<const PlateControl> PlateControls();

// The control of that name; null when there is none.
const PlateControl* FindPlateControl(std::string_view name);

// The colour of a text in that ink, on this face, with the sound off or on.
Rgb InkOf(TextInk ink, PanelFace face, bool muted);

// The control that is preset key "1" to "8".
const PlateControl& PresetKeyControl(int key);

// The number in a control's name: 5 for "BitBtn5".
int NumberInName(std::string_view name);

// Where the control lies on the plate: a readout is placed in the panel.
PlatePlace OnPlate(const PlateControl& control);

}  // namespace mirelkan::front
