#include "win32/form_layout.h"

#include "front/plate_fonts.h"
#include "front/plate_places.h"
#include "win32/control_ids.h"

namespace mirelkan::win32 {

namespace {

using namespace front;

constexpr RECT At(const PlatePlace& place) {
    return {place.left, place.top, place.left + place.width, place.top + place.height};
}

constexpr UINT Left = DT_LEFT | DT_TOP;
constexpr UINT Centred = DT_CENTER | DT_VCENTER;

using enum ControlKind;

constexpr FormControl Controls[] = {
    {SpeedButtonId(2), LatchingKey, At(MuteKeyPlace), L"MUTE", Face::Display, LatchingKeyFontSize,
     Ink::Caption, Centred},
    {SpeedButtonId(1), LatchingKey, At(MemoryKeyPlace), L"MEMORY", Face::Display,
     LatchingKeyFontSize, Ink::Caption, Centred},
    // The faceplate's lowest right-hand key, below MEMORY.
    {BitBtnId(13), InfoKey, At(InformationKeyPlace), L"i", Face::Display, LatchingKeyFontSize,
     Ink::Caption, Centred},
    {BitBtnId(5), StepKey, At(DownOneMhzKeyPlace), L"<< 1 MHz", Face::Display, StepKeyFontSize,
     Ink::Caption, Centred},
    {BitBtnId(4), StepKey, At(UpOneMhzKeyPlace), L"1 MHz >>", Face::Display, StepKeyFontSize,
     Ink::Caption, Centred},
    {BitBtnId(2), StepKey, At(DownTenthKeyPlace), L"<< 0,5 MHz", Face::Display, StepKeyFontSize,
     Ink::Caption, Centred},
    {BitBtnId(3), StepKey, At(UpTenthKeyPlace), L"0,5 MHz >>", Face::Display, StepKeyFontSize,
     Ink::Caption, Centred},
    {BitBtnId(1), PresetKey, At(PresetKeyPlaces[0]), L"1", Face::Display, PresetKeyFontSize,
     Ink::Caption, Centred},
    {BitBtnId(6), PresetKey, At(PresetKeyPlaces[1]), L"2", Face::Display, PresetKeyFontSize,
     Ink::Caption, Centred},
    {BitBtnId(7), PresetKey, At(PresetKeyPlaces[2]), L"3", Face::Display, PresetKeyFontSize,
     Ink::Caption, Centred},
    {BitBtnId(8), PresetKey, At(PresetKeyPlaces[3]), L"4", Face::Display, PresetKeyFontSize,
     Ink::Caption, Centred},
    {BitBtnId(9), PresetKey, At(PresetKeyPlaces[4]), L"5", Face::Display, PresetKeyFontSize,
     Ink::Caption, Centred},
    {BitBtnId(10), PresetKey, At(PresetKeyPlaces[5]), L"6", Face::Display, PresetKeyFontSize,
     Ink::Caption, Centred},
    {BitBtnId(11), PresetKey, At(PresetKeyPlaces[6]), L"7", Face::Display, PresetKeyFontSize,
     Ink::Caption, Centred},
    {BitBtnId(12), PresetKey, At(PresetKeyPlaces[7]), L"8", Face::Display, PresetKeyFontSize,
     Ink::Caption, Centred},
    {Panel1Id, Panel, At(ReadoutPanelPlace), L"", Face::Readout, WindowFontSize, Ink::Readout,
     Left},
    {LabelId(2), Readout, At(FrequencyDisplayPlace), L"Label2", Face::Display,
     FrequencyDisplayFontSize, Ink::Display, DT_CENTER | DT_TOP},
    {LabelId(1), Readout, At(WordReadoutPlace), L"Label1", Face::Readout, WindowFontSize,
     Ink::Readout, Left},
    {LabelId(4), Readout, At(RawReadoutPlace), L"Label4", Face::Readout, WindowFontSize,
     Ink::Readout, Left},
    {LabelId(3), Readout, At(AdapterCountPlace), L"Label3", Face::Readout, WindowFontSize,
     Ink::Readout, Left},
    // The lit preset's name, cut with "…" where it is wider than the display.
    {LabelId(10), Readout, At(StationNamePlace), L"", Face::Readout, StationNameFontSize,
     Ink::Display, DT_CENTER | DT_TOP | DT_END_ELLIPSIS},
    // The faceplate's display window, above MUTE, shows what a car radio shows there.
    {LabelId(5), Indicator, At(MuteIndicatorPlace), L"", Face::Display, IndicatorFontSize,
     Ink::Display, Centred},
    {LabelId(6), Indicator, At(MemoryIndicatorPlace), L"", Face::Display, IndicatorFontSize,
     Ink::Display, Centred},
    {LabelId(7), Indicator, At(PresetIndicatorPlace), L"", Face::Display, PresetNumberFontSize,
     Ink::Display, Centred},
    // Where the preset stands, whose ring still glows: the missing board matters more.
    {LabelId(9), Indicator, At(PresetIndicatorPlace), L"", Face::Display, IndicatorFontSize,
     Ink::Warning, Centred},
    // Over the whole glass, a notice while there is one ("P3 STORED", "EMPTY"); last, so that
    // it lies over the lines it hides.
    {LabelId(8), Indicator, At(NoticePlace), L"", Face::Display, NoticeFontSize, Ink::Display,
     Centred},
};

}  // namespace

std::span<const FormControl> FormControls() { return Controls; }

const FormControl* FindFormControl(int id) {
    for (const FormControl& control : Controls)
        if (control.id == id) return &control;
    return nullptr;
}

RECT OnPlate(const FormControl& control) {
    if (control.kind != ControlKind::Readout) return control.at;
    const RECT& panel = FindFormControl(Panel1Id)->at;
    return {panel.left + control.at.left, panel.top + control.at.top, panel.left + control.at.right,
            panel.top + control.at.bottom};
}

}  // namespace mirelkan::win32
