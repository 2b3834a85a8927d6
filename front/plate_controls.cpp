/*
 * Describes the faceplate as one constant table, a row for each control, and answers questions
 * about it. The lookups by name and by preset key walk the table from the top and hand out
 * pointers or references into it, so what they return stays valid for the program's whole run.
 * InkOf and OnPlate turn a row's ink and place into the colour and plate position to draw with.
 */
#include "front/plate_controls.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "front/plate_fonts.h"

namespace mirelkan::front {

namespace {

using enum ControlKind;
using enum TextAlignment;
// PlateFace is not opened with "using enum" like the two above, since its Readout would clash with
// ControlKind's; this one name is shortened instead.
constexpr PlateFace Display = PlateFace::Display;
using H = KeyHandlers;

// Values follow the order of PlateControl's fields, so a field added in the middle shifts each
// row. Rows that stop after the alignment get a null click and no cut; Label10 spells out nullptr
// only to reach cut. The second number is the preset key and differs from the number in the name:
// BitBtn6 is preset key 2.
constexpr PlateControl Controls[] = {
    {"SpeedButton2", LatchingKey, 0, MuteKeyPlace, "MUTE", Display, LatchingKeyFontSize,
     TextInk::Caption, Centre, &H::SpeedButton2Click},
    {"SpeedButton1", LatchingKey, 0, MemoryKeyPlace, "MEMORY", Display, LatchingKeyFontSize,
     TextInk::Caption, Centre, &H::SpeedButton1Click},
    // The faceplate's lowest right-hand key, below MEMORY.
    {"BitBtn13", InfoKey, 0, InformationKeyPlace, "i", Display, LatchingKeyFontSize,
     TextInk::Caption, Centre},
    {"BitBtn5", StepKey, 0, DownOneMhzKeyPlace, "<< 1 MHz", Display, StepKeyFontSize,
     TextInk::Caption, Centre, &H::BitBtn5Click},
    {"BitBtn4", StepKey, 0, UpOneMhzKeyPlace, "1 MHz >>", Display, StepKeyFontSize,
     TextInk::Caption, Centre, &H::BitBtn4Click},
    {"BitBtn2", StepKey, 0, DownTenthKeyPlace, "<< 0,5 MHz", Display, StepKeyFontSize,
     TextInk::Caption, Centre, &H::BitBtn2Click},
    {"BitBtn3", StepKey, 0, UpTenthKeyPlace, "0,5 MHz >>", Display, StepKeyFontSize,
     TextInk::Caption, Centre, &H::BitBtn3Click},
    {"BitBtn1", PresetKey, 1, PresetKeyPlaces[0], "1", Display, PresetKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn1Click},
    {"BitBtn6", PresetKey, 2, PresetKeyPlaces[1], "2", Display, PresetKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn6Click},
    {"BitBtn7", PresetKey, 3, PresetKeyPlaces[2], "3", Display, PresetKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn7Click},
    {"BitBtn8", PresetKey, 4, PresetKeyPlaces[3], "4", Display, PresetKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn8Click},
    {"BitBtn9", PresetKey, 5, PresetKeyPlaces[4], "5", Display, PresetKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn9Click},
    {"BitBtn10", PresetKey, 6, PresetKeyPlaces[5], "6", Display, PresetKeyFontSize,
     TextInk::Caption, Centre, &H::BitBtn10Click},
    {"BitBtn11", PresetKey, 7, PresetKeyPlaces[6], "7", Display, PresetKeyFontSize,
     TextInk::Caption, Centre, &H::BitBtn11Click},
    {"BitBtn12", PresetKey, 8, PresetKeyPlaces[7], "8", Display, PresetKeyFontSize,
     TextInk::Caption, Centre, &H::BitBtn12Click},
    {"Panel1", Panel, 0, ReadoutPanelPlace, "", PlateFace::Readout, WindowFontSize,
     TextInk::Readout, TopLeft},
    {"Label2", Readout, 0, FrequencyDisplayPlace, "Label2", Display, FrequencyDisplayFontSize,
     TextInk::DisplayDimmedWhileMuted, TopCentre},
    // The lit preset's name.
    {"Label10", Readout, 0, StationNamePlace, "", PlateFace::Readout, StationNameFontSize,
     TextInk::DisplayDimmedWhileMuted, TopCentre, nullptr, true},
    {"Label1", Readout, 0, WordReadoutPlace, "Label1", PlateFace::Readout, WindowFontSize,
     TextInk::Readout, TopLeft},
    {"Label4", Readout, 0, RawReadoutPlace, "Label4", PlateFace::Readout, WindowFontSize,
     TextInk::Readout, TopLeft},
    {"Label3", Readout, 0, AdapterCountPlace, "Label3", PlateFace::Readout, WindowFontSize,
     TextInk::Readout, TopLeft},
    // The faceplate's display window, above MUTE, shows what a car radio shows there.
    {"Label5", Indicator, 0, MuteIndicatorPlace, "", Display, IndicatorFontSize, TextInk::Display,
     Centre},
    {"Label6", Indicator, 0, MemoryIndicatorPlace, "", Display, IndicatorFontSize, TextInk::Display,
     Centre},
    {"Label7", Indicator, 0, PresetIndicatorPlace, "", Display, PresetNumberFontSize,
     TextInk::Display, Centre},
    // Where the preset stands, whose ring still glows: the missing board matters more.
    {"Label9", Indicator, 0, PresetIndicatorPlace, "", Display, IndicatorFontSize, TextInk::Warning,
     Centre},
    // Over the whole glass, a notice while there is one ("P3 STORED", "EMPTY").
    {"Label8", Indicator, 0, NoticePlace, "", Display, NoticeFontSize, TextInk::Display, Centre},
};

}  // namespace

std::span<const PlateControl> PlateControls() { return Controls; }

const PlateControl* FindPlateControl(std::string_view name) {
    // Compares the characters, not the pointers, and the case must match: "bitbtn1" finds nothing.
    for (const PlateControl& control : Controls)
        if (name == control.name) return &control;
    return nullptr;
}

// Reads the first run of digits: in "BitBtn13" it starts at index 6 and gives 13. This is not the
// preset key's number, which is in presetKey.
int NumberInName(std::string_view name) {
    const std::size_t digits = name.find_first_of("0123456789");
    // Stays 0 when the name has no digit, and also when the number is too large for an int, as
    // from_chars then leaves it untouched.
    int number = 0;
    if (digits != std::string_view::npos)
        std::from_chars(name.data() + digits, name.data() + name.size(), number);
    return number;
}

// The face picks the set of inks and the ink picks one of them. The muted flag matters to
// DisplayDimmedWhileMuted alone; the other inks look the same with the sound off.
Rgb InkOf(TextInk ink, PanelFace face, bool muted) {
    const Inks& inks = InksFor(face);
    switch (ink) {
        case TextInk::Caption:
            return inks.caption;
        case TextInk::Display:
            return inks.display;
        case TextInk::DisplayDimmedWhileMuted:
            return muted ? inks.dimmed : inks.display;
        case TextInk::Readout:
            return inks.readout;
        case TextInk::Warning:
            return inks.warning;
    }
    // Reached only by a value that is none of the enumerators; it has no default case, so a
    // compiler can warn when a new ink is not handled.
    return inks.display;
}

// Key 0 is ruled out first because controls that are no preset key carry 0: without that test, 0
// would return the MUTE row. Numbers outside 1 to 8 match no row and end in the throw.
const PlateControl& PresetKeyControl(int key) {
    for (const PlateControl& control : Controls)
        if (key != 0 && control.presetKey == key) return control;
    throw std::out_of_range("no preset key " + std::to_string(key));
}

PlatePlace OnPlate(const PlateControl& control) {
    // Only readouts are placed inside the panel; other controls, the panel itself among them,
    // already have plate coordinates.
    if (control.kind != ControlKind::Readout) return control.place;
    // Label2 at 2, 27 in the panel at 15, 16 lies at 17, 43 on the plate, its size unchanged.
    return {ReadoutPanelPlace.left + control.place.left, ReadoutPanelPlace.top + control.place.top,
            control.place.width, control.place.height};
}

}  // namespace mirelkan::front
