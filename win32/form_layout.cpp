#include "win32/form_layout.h"

#include "front/plate_places.h"
#include "win32/control_ids.h"

namespace mirelkan::win32 {

namespace {

using namespace front;

constexpr RECT At(const PlatePlace& place) {
    return {place.left, place.top, place.left + place.width, place.top + place.height};
}

// A pixel below the 19 of the narrow face it stands in for: the display face is wider, and at 19
// "0,5 MHz >>" would touch its key's rim.
constexpr int StepKeyHeight = 18;
constexpr int PresetKeyHeight = 64;
constexpr int LatchingKeyHeight = 21;
constexpr int DisplayHeight = 48;
constexpr int IndicatorHeight = 21;
constexpr int PresetNumberHeight = 40;
constexpr int NoticeHeight = 30;
constexpr int StationNameHeight = 19;

constexpr UINT Left = DT_LEFT | DT_TOP;
constexpr UINT Centred = DT_CENTER | DT_VCENTER;

using enum ControlKind;

constexpr FormControl Controls[] = {
    {SpeedButtonId(2), LatchingKey, At(MuteKeyPlace), L"MUTE", Face::Display, LatchingKeyHeight,
     Ink::Caption, Centred},
    {SpeedButtonId(1), LatchingKey, At(MemoryKeyPlace), L"MEMORY", Face::Display, LatchingKeyHeight,
     Ink::Caption, Centred},
    // The faceplate's lowest right-hand key, below MEMORY.
    {BitBtnId(13), InfoKey, At(InformationKeyPlace), L"i", Face::Display, LatchingKeyHeight,
     Ink::Caption, Centred},
    {BitBtnId(5), StepKey, At(DownOneMhzKeyPlace), L"<< 1 MHz", Face::Display, StepKeyHeight,
     Ink::Caption, Centred},
    {BitBtnId(4), StepKey, At(UpOneMhzKeyPlace), L"1 MHz >>", Face::Display, StepKeyHeight,
     Ink::Caption, Centred},
    {BitBtnId(2), StepKey, At(DownTenthKeyPlace), L"<< 0,5 MHz", Face::Display, StepKeyHeight,
     Ink::Caption, Centred},
    {BitBtnId(3), StepKey, At(UpTenthKeyPlace), L"0,5 MHz >>", Face::Display, StepKeyHeight,
     Ink::Caption, Centred},
    {BitBtnId(1), PresetKey, At(PresetKeyPlaces[0]), L"1", Face::Display, PresetKeyHeight,
     Ink::Caption, Centred},
    {BitBtnId(6), PresetKey, At(PresetKeyPlaces[1]), L"2", Face::Display, PresetKeyHeight,
     Ink::Caption, Centred},
    {BitBtnId(7), PresetKey, At(PresetKeyPlaces[2]), L"3", Face::Display, PresetKeyHeight,
     Ink::Caption, Centred},
    {BitBtnId(8), PresetKey, At(PresetKeyPlaces[3]), L"4", Face::Display, PresetKeyHeight,
     Ink::Caption, Centred},
    {BitBtnId(9), PresetKey, At(PresetKeyPlaces[4]), L"5", Face::Display, PresetKeyHeight,
     Ink::Caption, Centred},
    {BitBtnId(10), PresetKey, At(PresetKeyPlaces[5]), L"6", Face::Display, PresetKeyHeight,
     Ink::Caption, Centred},
    {BitBtnId(11), PresetKey, At(PresetKeyPlaces[6]), L"7", Face::Display, PresetKeyHeight,
     Ink::Caption, Centred},
    {BitBtnId(12), PresetKey, At(PresetKeyPlaces[7]), L"8", Face::Display, PresetKeyHeight,
     Ink::Caption, Centred},
    {Panel1Id, Panel, At(ReadoutPanelPlace), L"", Face::Readout, WindowFontHeight, Ink::Readout,
     Left},
    {LabelId(2), Readout, At(FrequencyDisplayPlace), L"Label2", Face::Display, DisplayHeight,
     Ink::Display, DT_CENTER | DT_TOP},
    {LabelId(1), Readout, At(WordReadoutPlace), L"Label1", Face::Readout, WindowFontHeight,
     Ink::Readout, Left},
    {LabelId(4), Readout, At(RawReadoutPlace), L"Label4", Face::Readout, WindowFontHeight,
     Ink::Readout, Left},
    {LabelId(3), Readout, At(AdapterCountPlace), L"Label3", Face::Readout, WindowFontHeight,
     Ink::Readout, Left},
    // The lit preset's name, cut with "…" where it is wider than the display.
    {LabelId(10), Readout, At(StationNamePlace), L"", Face::Readout, StationNameHeight,
     Ink::Display, DT_CENTER | DT_TOP | DT_END_ELLIPSIS},
    // The faceplate's display window, above MUTE, shows what a car radio shows there.
    {LabelId(5), Indicator, At(MuteIndicatorPlace), L"", Face::Display, IndicatorHeight,
     Ink::Display, Centred},
    {LabelId(6), Indicator, At(MemoryIndicatorPlace), L"", Face::Display, IndicatorHeight,
     Ink::Display, Centred},
    {LabelId(7), Indicator, At(PresetIndicatorPlace), L"", Face::Display, PresetNumberHeight,
     Ink::Display, Centred},
    // Where the preset stands, whose ring still glows: the missing board matters more.
    {LabelId(9), Indicator, At(PresetIndicatorPlace), L"", Face::Display, IndicatorHeight,
     Ink::Warning, Centred},
    // Over the whole glass, a notice while there is one ("P3 STORED", "EMPTY"); last, so that
    // it lies over the lines it hides.
    {LabelId(8), Indicator, At(NoticePlace), L"", Face::Display, NoticeHeight, Ink::Display,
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
