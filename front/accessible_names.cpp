/*
 * Turns a faceplate control and the radio's present state into the phrase a screen reader is
 * given. AccessibleName tries the preset keys first, then the keys with fixed words, then the
 * readouts and the display window's lines; the first match on the control's name decides. Nothing
 * is kept between calls, so a caller must ask again once the radio has changed. Notices and
 * display window lines share their wording through AccessibleNotice.
 */
#include "front/accessible_names.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "front/display_window.h"
#include "front/keyboard_keys.h"
#include "front/plate_controls.h"
#include "radio/preset_keys.h"
#include "radio/radio.h"
#include "radio/stored_frequency.h"

namespace mirelkan::front {

namespace {

// The preset key a control is, by the digit that presses it; none for every other control.
std::optional<int> PresetKeyOf(std::string_view name) {
    // Asks the keyboard mapping which control each digit presses, so that this file keeps no
    // second list of preset keys. It holds for keys up to 9 only, as '0' + key is no digit beyond
    // that.
    for (int key = 1; key <= PresetKeyCount; ++key) {
        const std::optional<ControlName> control = ControlOfKey({static_cast<char>('0' + key)});
        if (control && NameOf(*control) == name) return key;
    }
    return std::nullopt;
}

std::string PresetKeyName(int key, const Radio& radio) {
    const int slot = SlotOfPresetKey(key);
    std::string text = "Preset " + std::to_string(key);
    // A slot without a frequency is told as empty before its name is looked up.
    const std::optional<Frequency> frequency = StoredFrequency(radio.Memory(), slot);
    if (!frequency) return text + ", empty";
    const std::string name = StoredName(radio.Memory(), slot);
    if (!name.empty()) text += ", " + name;
    return text + ", " + StationMegahertz(*frequency);
}

// "Frequency, FM 98.2": what a readout is, then what it shows, when it shows anything.
std::string Readout(std::string what, const std::optional<std::string>& shown) {
    if (shown && !shown->empty()) what += ", " + *shown;
    return what;
}

std::string DisplayWindowLine(const std::string& line) {
    return line.empty() ? std::string() : AccessibleNotice(line);
}

}  // namespace

std::string AccessibleName(const PlateControl& control, const Radio& radio) {
    const std::string_view name = control.name;
    if (const std::optional<int> key = PresetKeyOf(name)) return PresetKeyName(*key, radio);
    const DisplayWindow window = DisplayWindowOf(radio);
    // Paired by position with the words below: "BitBtn4", at index 3, is told as "Up 1 MHz". A key
    // added here needs its words at the same place there.
    const std::string_view controls[] = {"BitBtn2",  "BitBtn3",      "BitBtn5",     "BitBtn4",
                                         "BitBtn13", "SpeedButton2", "SpeedButton1"};
    const char* const keys[] = {"Down 0.1 MHz", "Up 0.1 MHz", "Down 1 MHz", "Up 1 MHz",
                                "Information",  "Mute",       "Memory"};
    for (std::size_t index = 0; index < std::size(controls); ++index)
        if (name == controls[index]) return keys[index];
    if (name == "Label2") return Readout("Frequency", radio.FrequencyDisplay());
    if (name == "Label10") return Readout("Station", radio.LitPresetName());
    if (name == "Label1") return Readout("Control word", radio.WordReadout());
    if (name == "Label4") {
        // The unit is added only to a text that is there, so a blank readout is told by its label
        // alone.
        const std::optional<std::string>& raw = radio.RawReadout();
        return Readout("Synthesiser frequency",
                       raw && !raw->empty() ? std::optional(*raw + " Hz") : std::nullopt);
    }
    if (name == "Label3") return Readout("Boards attached", std::to_string(radio.AdapterCount()));
    if (name == "Label5") return DisplayWindowLine(window.mute);
    if (name == "Label6") return DisplayWindowLine(window.memory);
    if (name == "Label7") return DisplayWindowLine(window.preset);
    if (name == "Label9") return DisplayWindowLine(window.boardMissing);
    return {};
}

std::string AccessibleNotice(std::string_view notice) {
    std::string text = "Display window, ";
    // A notice's lines are one phrase: "P3\nSTORED" is read "P3 STORED".
    for (const char character : notice) text += character == '\n' ? ' ' : character;
    return text;
}

std::string StationMegahertz(Frequency frequency) {
    // Widened, so that the station of a frequency that wrapped is still told as it is.
    const std::int64_t hertz = std::int64_t{WrappingSub(frequency, IfOffset)};
    const std::int64_t magnitude = std::llabs(hertz);
    // The added million keeps leading zeros: 93,050,000 Hz leaves 50,000, written "1050000", cut
    // to "050000" and trimmed to "05". The last digit always stays, as in "105.0 MHz".
    std::string fraction = std::to_string(1'000'000 + magnitude % 1'000'000).substr(1);
    while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
    // Appended, not concatenated: GCC 12 warns wrongly of an overlap in "-" + text.
    std::string text = hertz < 0 ? "-" : "";
    text += std::to_string(magnitude / 1'000'000);
    text += '.';
    text += fraction;
    text += " MHz";
    return text;
}

}  // namespace mirelkan::front
