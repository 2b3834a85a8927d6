#include "win32/form_layout.h"

#include "win32/control_ids.h"

namespace mirelkan::win32 {

namespace {

constexpr RECT At(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

// A pixel below the 19 of the narrow face it stands in for: the display face is wider, and at 19
// "0,5 MHz >>" would touch its key's rim.
constexpr int StepKeyHeight = 18;
constexpr int PresetKeyHeight = 64;
constexpr int LatchingKeyHeight = 21;
constexpr int DisplayHeight = 48;
constexpr int IndicatorHeight = 21;
constexpr int PresetNumberHeight = 40;

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr UINT Left = DT_LEFT | DT_TOP;
constexpr UINT Centred = DT_CENTER | DT_VCENTER;

using enum ControlKind;

constexpr FormControl Controls[] = {
    {SpeedButtonId(2), LatchingKey, At(698, 136, 109, 52), L"MUTE", Face::Display,
     LatchingKeyHeight, Black, Centred},
    {SpeedButtonId(1), LatchingKey, At(698, 188, 109, 52), L"MEMORY", Face::Display,
     LatchingKeyHeight, Black, Centred},
    // The faceplate's lowest right-hand key, below MEMORY.
    {BitBtnId(13), InfoKey, At(698, 244, 109, 52), L"i", Face::Display, LatchingKeyHeight, Black,
     Centred},
    {BitBtnId(5), StepKey, At(19, 165, 75, 61), L"<< 1 MHz", Face::Display, StepKeyHeight, Black,
     Centred},
    {BitBtnId(4), StepKey, At(94, 165, 75, 61), L"1 MHz >>", Face::Display, StepKeyHeight, Black,
     Centred},
    {BitBtnId(2), StepKey, At(19, 239, 75, 61), L"<< 0,5 MHz", Face::Display, StepKeyHeight, Black,
     Centred},
    {BitBtnId(3), StepKey, At(94, 239, 75, 61), L"0,5 MHz >>", Face::Display, StepKeyHeight, Black,
     Centred},
    {BitBtnId(1), PresetKey, At(195, 75, 125, 107), L"1", Face::Display, PresetKeyHeight, Black,
     Centred},
    {BitBtnId(6), PresetKey, At(320, 75, 125, 107), L"2", Face::Display, PresetKeyHeight, Black,
     Centred},
    {BitBtnId(7), PresetKey, At(445, 75, 126, 107), L"3", Face::Display, PresetKeyHeight, Black,
     Centred},
    {BitBtnId(8), PresetKey, At(571, 75, 125, 107), L"4", Face::Display, PresetKeyHeight, Black,
     Centred},
    {BitBtnId(9), PresetKey, At(195, 183, 125, 111), L"5", Face::Display, PresetKeyHeight, Black,
     Centred},
    {BitBtnId(10), PresetKey, At(320, 183, 125, 111), L"6", Face::Display, PresetKeyHeight, Black,
     Centred},
    {BitBtnId(11), PresetKey, At(445, 183, 126, 111), L"7", Face::Display, PresetKeyHeight, Black,
     Centred},
    {BitBtnId(12), PresetKey, At(571, 183, 125, 111), L"8", Face::Display, PresetKeyHeight, Black,
     Centred},
    {Panel1Id, Panel, At(15, 16, 162, 139), L"", Face::Readout, WindowFontHeight, Grey, Left},
    {LabelId(2), Readout, At(2, 27, 158, 50), L"Label2", Face::Display, DisplayHeight, Silver,
     DT_CENTER | DT_TOP},
    {LabelId(1), Readout, At(9, 103, 145, 15), L"Label1", Face::Readout, WindowFontHeight, Grey,
     Left},
    {LabelId(4), Readout, At(53, 121, 55, 12), L"Label4", Face::Readout, WindowFontHeight, Grey,
     Left},
    {LabelId(3), Readout, At(142, 9, 9, 13), L"Label3", Face::Readout, WindowFontHeight, Grey,
     Left},
    // The faceplate's display window, above MUTE, shows what a car radio shows there.
    {LabelId(5), Indicator, At(702, 24, 101, 24), L"", Face::Display, IndicatorHeight, Silver,
     Centred},
    {LabelId(6), Indicator, At(702, 48, 101, 24), L"", Face::Display, IndicatorHeight, Silver,
     Centred},
    {LabelId(7), Indicator, At(702, 74, 101, 46), L"", Face::Display, PresetNumberHeight, Silver,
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
