/*
 * Turns the front's table of plate controls into Windows terms: ids, edge rectangles, wide
 * captions and DrawText flags. The table is made once and shared, and the other functions find a
 * control in it by id or work out its place on the whole plate.
 */
#include "win32/form_layout.h"

#include <string_view>
#include <vector>

#include "win32/control_ids.h"
#include "win32/wide_text.h"

namespace mirelkan::win32 {

namespace {

constexpr RECT At(const front::PlatePlace& place) {
    // A place at left 10 with width 30 gets the right edge 40.
    return {place.left, place.top, place.left + place.width, place.top + place.height};
}

UINT TextFormat(const front::PlateControl& control) {
    const UINT format = TextFormatOf(control.alignment);
    return control.cut ? format | DT_END_ELLIPSIS : format;
}

std::vector<FormControl> MadeFromThePlate() {
    std::vector<FormControl> controls;
    for (const front::PlateControl& control : front::PlateControls())
        controls.push_back({IdOf(control.name), control.kind, control.presetKey, At(control.place),
                            WideText(control.caption), control.face, control.fontSize, control.ink,
                            TextFormat(control), control.click});
    return controls;
}

}  // namespace

UINT TextFormatOf(front::TextAlignment alignment) {
    switch (alignment) {
        case front::TextAlignment::TopLeft:
            return DT_LEFT | DT_TOP;
        case front::TextAlignment::TopCentre:
            return DT_CENTER | DT_TOP;
        case front::TextAlignment::TopRight:
            return DT_RIGHT | DT_TOP;
        case front::TextAlignment::Centre:
            // DT_VCENTER works only together with DT_SINGLELINE, which DrawCaption adds for text
            // without a line break.
            return DT_CENTER | DT_VCENTER;
    }
    return DT_LEFT | DT_TOP;
}

int IdOf(std::string_view name) {
    const int number = front::NumberInName(name);
    if (name.starts_with("BitBtn")) return BitBtnId(number);
    if (name.starts_with("SpeedButton")) return SpeedButtonId(number);
    if (name.starts_with("Label")) return LabelId(number);
    // A name with none of the three prefixes gets the panel's id, without an error.
    return Panel1Id;
}

std::span<const FormControl> FormControls() {
    // Made on the first call and not changed afterwards, so pointers from FindFormControl stay
    // valid.
    static const std::vector<FormControl> controls = MadeFromThePlate();
    return controls;
}

const FormControl* FindFormControl(int id) {
    for (const FormControl& control : FormControls())
        if (control.id == id) return &control;
    return nullptr;
}

RECT OnPlate(const FormControl& control) {
    if (control.kind != ControlKind::Readout) return control.at;
    // A readout at left 10 in a panel at left 200 lies at left 210 on the plate.
    const RECT& panel = FindFormControl(Panel1Id)->at;
    return {panel.left + control.at.left, panel.top + control.at.top, panel.left + control.at.right,
            panel.top + control.at.bottom};
}

}  // namespace mirelkan::win32
