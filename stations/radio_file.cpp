/*
 * Reads and writes the radio program's line format. ReadRadioFile first gathers the buttons and
 * names of all sections and only then builds the list, because a name may stand after the button
 * that uses it. Buttons and names are matched by the OnRaster value of their frequencies, not by
 * the digits written. A malformed line in the two known sections stops the reading, while a button
 * outside the preset keys is only noted as skipped.
 */
#include "stations/radio_file.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "radio/preset_keys.h"
#include "stations/station_raster.h"
#include "stations/text_lines.h"

namespace mirelkan {

namespace {

bool Says(std::string_view line) {
    line = Trimmed(line);
    return !line.empty() && line[0] != '#' && line[0] != ';';
}

// Takes digits alone: no sign, blank or point. The limit on digits keeps the sum from overflowing,
// as the ten that callers allow at most stay far below what 64 bits hold.
std::optional<std::int64_t> WholeNumber(std::string_view text, std::size_t mostDigits) {
    if (text.empty() || text.size() > mostDigits) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

struct Button {
    int key;
    std::int64_t hertz;
    std::string where;
};

}  // namespace

// A text of nothing but blank lines and comments is no radio file, and ReadAnyFormat then hands it
// to the CSV reader.
bool LooksLikeRadioFile(std::string_view text) {
    for (std::string_view line : TextLines(text))
        if (Says(line)) return Trimmed(line).starts_with('[');
    return false;
}

StationList ReadRadioFile(std::string_view text) {
    enum class Section { Other, Buttons, Stations } section = Section::Other;
    std::vector<Button> buttons;
    // The named frequencies in the file's order, with where each was; their names by station.
    std::vector<std::pair<std::int64_t, std::string>> named;
    std::map<std::int64_t, std::string> names;
    StationList list;
    bool buttonsSection = false;
    std::size_t number = 0;
    for (std::string_view line : TextLines(text)) {
        const std::string where = LineLabel(++number);
        if (!Says(line)) continue;
        line = Trimmed(line);
        if (line.starts_with('[')) {
            if (!line.ends_with(']'))
                throw StationFileError(where + ": a section's name does not end in ']'");
            const std::string_view name = Trimmed(line.substr(1, line.size() - 2));
            // Names are matched exactly, so [buttons] counts as another section and its lines are
            // passed over unchecked.
            section = name == "Buttons"    ? Section::Buttons
                      : name == "Stations" ? Section::Stations
                                           : Section::Other;
            buttonsSection = buttonsSection || section == Section::Buttons;
            continue;
        }
        if (section == Section::Other) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            throw StationFileError(where + ": '" + std::string(line) + "' is not NAME=VALUE");
        const std::string_view left = Trimmed(line.substr(0, equals));
        const std::string_view right = Trimmed(line.substr(equals + 1));
        if (section == Section::Buttons) {
            const std::optional<std::int64_t> key = WholeNumber(left, 3);
            if (!key) throw StationFileError(where + ": '" + std::string(left) + "' is not a key");
            // An empty button holds no station.
            if (right.empty() || right == "0") continue;
            const std::optional<std::int64_t> hertz = WholeNumber(right, 10);
            if (!hertz)
                throw StationFileError(where + ": '" + std::string(right) +
                                       "' is not a frequency in hertz");
            // Tested after the frequency, so a bad frequency is an error even on a key there is no
            // place for.
            if (!IsPresetKey(*key)) {
                list.skipped.push_back(where + ": " + NotAPresetKeyMessage(left) + ": skipped");
                continue;
            }
            // Empty buttons never get this far, so 3=0 followed by 3=98200000 is not a repeat.
            if (std::any_of(buttons.begin(), buttons.end(),
                            [&](const Button& button) { return button.key == *key; }))
                throw StationFileError(where + ": key " + std::string(left) + " is given twice");
            buttons.push_back({static_cast<int>(*key), *hertz, where});
        } else {
            const std::optional<std::int64_t> hertz = WholeNumber(left, 10);
            if (!hertz)
                throw StationFileError(where + ": '" + std::string(left) +
                                       "' is not a frequency in hertz");
            named.emplace_back(*hertz, where);
            // Keeps the first name given for a frequency; later ones are ignored.
            names.try_emplace(OnRaster(*hertz), right);
        }
    }
    std::sort(buttons.begin(), buttons.end(),
              [](const Button& a, const Button& b) { return a.key < b.key; });
    const auto nameOf = [&](std::int64_t hertz) {
        const auto found = names.find(OnRaster(hertz));
        return found == names.end() ? std::string() : found->second;
    };
    std::set<std::int64_t> onButtons;
    for (const Button& button : buttons) {
        AddListed(list, button.key, button.hertz, nameOf(button.hertz), button.where);
        // Marked whatever AddListed did with the button, so a named entry for the same station is
        // not handed over a second time.
        onButtons.insert(OnRaster(button.hertz));
    }
    // Even with no button set: that is how the file says that no key holds a station.
    list.keyed = buttonsSection;
    // The insert tells whether the frequency is new, which leaves out stations already on a button
    // as well as repeats among the names.
    for (const auto& [hertz, where] : named)
        if (onButtons.insert(OnRaster(hertz)).second)
            AddListed(list, 0, hertz, nameOf(hertz), where);
    return list;
}

std::string RadioFileText(const std::vector<Station>& presets) {
    std::string text = "[Buttons]\n";
    for (const Station& station : presets)
        text += std::to_string(station.key) + "=" + std::to_string(station.hertz) + "\n";
    text += "\n[Stations]\n";
    std::set<std::int32_t> written;
    // An unnamed preset does not claim its frequency: with key 1 unnamed and key 2 named, both on
    // 98200000, key 2's name is written.
    for (const Station& station : presets)
        if (!station.name.empty() && written.insert(station.hertz).second)
            text += std::to_string(station.hertz) + "=" + station.name + "\n";
    return text;
}

}  // namespace mirelkan
