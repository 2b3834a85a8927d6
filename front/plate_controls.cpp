#include "front/plate_controls.h"

#include <charconv>

#include "front/plate_fonts.h"

namespace mirelkan::front {

namespace {

using enum ControlKind;
using enum TextAlignment;
constexpr PlateFace Display = PlateFace::Display;
using H = KeyHandlers;

constexpr PlateControl Controls[] = {
    {"SpeedButton2", LatchingKey, MuteKeyPlace, "MUTE", Display, LatchingKeyFontSize,
     TextInk::Caption, Centre, &H::SpeedButton2Click},
    {"SpeedButton1", LatchingKey, MemoryKeyPlace, "MEMORY", Display, LatchingKeyFontSize,
     TextInk::Caption, Centre, &H::SpeedButton1Click},
    // The faceplate's lowest right-hand key, below MEMORY.
    {"BitBtn13", InfoKey, InformationKeyPlace, "i", Display, LatchingKeyFontSize, TextInk::Caption,
     Centre},
    {"BitBtn5", StepKey, DownOneMhzKeyPlace, "<< 1 MHz", Display, StepKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn5Click},
    {"BitBtn4", StepKey, UpOneMhzKeyPlace, "1 MHz >>", Display, StepKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn4Click},
    {"BitBtn2", StepKey, DownTenthKeyPlace, "<< 0,5 MHz", Display, StepKeyFontSize,
     TextInk::Caption, Centre, &H::BitBtn2Click},
    {"BitBtn3", StepKey, UpTenthKeyPlace, "0,5 MHz >>", Display, StepKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn3Click},
    {"BitBtn1", PresetKey, PresetKeyPlaces[0], "1", Display, PresetKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn1Click},
    {"BitBtn6", PresetKey, PresetKeyPlaces[1], "2", Display, PresetKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn6Click},
    {"BitBtn7", PresetKey, PresetKeyPlaces[2], "3", Display, PresetKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn7Click},
    {"BitBtn8", PresetKey, PresetKeyPlaces[3], "4", Display, PresetKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn8Click},
    {"BitBtn9", PresetKey, PresetKeyPlaces[4], "5", Display, PresetKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn9Click},
    {"BitBtn10", PresetKey, PresetKeyPlaces[5], "6", Display, PresetKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn10Click},
    {"BitBtn11", PresetKey, PresetKeyPlaces[6], "7", Display, PresetKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn11Click},
    {"BitBtn12", PresetKey, PresetKeyPlaces[7], "8", Display, PresetKeyFontSize, TextInk::Caption,
     Centre, &H::BitBtn12Click},
    {"Panel1", Panel, ReadoutPanelPlace, "", PlateFace::Readout, WindowFontSize, TextInk::Readout,
     TopLeft},
    {"Label2", Readout, FrequencyDisplayPlace, "Label2", Display, FrequencyDisplayFontSize,
     TextInk::Display, TopCentre},
    // The lit preset's name.
    {"Label10", Readout, StationNamePlace, "", PlateFace::Readout, StationNameFontSize,
     TextInk::Display, TopCentre, nullptr, true},
    {"Label1", Readout, WordReadoutPlace, "Label1", PlateFace::Readout, WindowFontSize,
     TextInk::Readout, TopLeft},
    {"Label4", Readout, RawReadoutPlace, "Label4", PlateFace::Readout, WindowFontSize,
     TextInk::Readout, TopLeft},
    {"Label3", Readout, AdapterCountPlace, "Label3", PlateFace::Readout, WindowFontSize,
     TextInk::Readout, TopLeft},
    // The faceplate's display window, above MUTE, shows what a car radio shows there.
    {"Label5", Indicator, MuteIndicatorPlace, "", Display, IndicatorFontSize, TextInk::Display,
     Centre},
    {"Label6", Indicator, MemoryIndicatorPlace, "", Display, IndicatorFontSize, TextInk::Display,
     Centre},
    {"Label7", Indicator, PresetIndicatorPlace, "", Display, PresetNumberFontSize, TextInk::Display,
     Centre},
    // Where the preset stands, whose ring still glows: the missing board matters more.
    {"Label9", Indicator, PresetIndicatorPlace, "", Display, IndicatorFontSize, TextInk::Warning,
     Centre},
    // Over the whole glass, a notice while there is one ("P3 STORED", "EMPTY").
    {"Label8", Indicator, NoticePlace, "", Display, NoticeFontSize, TextInk::Display, Centre},
};

}  // namespace

std::span<const PlateControl> PlateControls() { return Controls; }

const PlateControl* FindPlateControl(std::string_view name) {
    for (const PlateControl& control : Controls)
        if (name == control.name) return &control;
    return nullptr;
}

int NumberInName(std::string_view name) {
    const std::size_t digits = name.find_first_of("0123456789");
    int number = 0;
    if (digits != std::string_view::npos)
        std::from_chars(name.data() + digits, name.data() + name.size(), number);
    return number;
}

PlatePlace OnPlate(const PlateControl& control) {
    if (control.kind != ControlKind::Readout) return control.place;
    return {ReadoutPanelPlace.left + control.place.left, ReadoutPanelPlace.top + control.place.top,
            control.place.width, control.place.height};
}

}  // namespace mirelkan::front
