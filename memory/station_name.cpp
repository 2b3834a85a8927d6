#include "memory/station_name.h"

#include <cstdint>
#include <vector>

#include "memory/slot_text.h"

namespace mirelkan {

namespace {

constexpr std::string_view Replacement = "\uFFFD";

// The length of the UTF-8 character at the start of text, or 0 when no character starts there:
// overlong forms, surrogates and code points past U+10FFFF are none.
std::size_t CharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (byte(at) & 0x3Fu);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) return 0;
    return length;
}

bool IsControl(std::string_view character) {
    if (character.size() == 1) {
        const auto byte = static_cast<std::uint8_t>(character[0]);
        return byte < 0x20 || byte == 0x7F;
    }
    // C1 controls, U+0080 to U+009F, and the line and paragraph separators.
    return (character[0] == '\xC2' && static_cast<std::uint8_t>(character[1]) < 0xA0) ||
           character == "\u2028" || character == "\u2029";
}

// How many bytes at the start of text are ASCII blanks and controls, which all show as spaces.
std::size_t BlanksAtStart(std::string_view text) {
    const char* const start = text.data();
    const char* const end = start + text.size();
    const char* at = start;
    while (at != end && (static_cast<std::uint8_t>(*at) <= 0x20 || *at == '\x7F')) ++at;
    return static_cast<std::size_t>(at - start);
}

}  // namespace

std::string StationName(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    // The first characters up to the limit are kept; of the rest, only whether one of them is
    // other than a space, which makes the name longer than the limit once its end is trimmed.
    std::vector<std::string_view> characters;
    characters.reserve(StationNameLimit);
    bool longer = false;
    while (!text.empty() && !longer) {
        // Past the limit only a character other than a space matters: a run of blanks, however
        // long, is passed over in one sweep.
        if (characters.size() == StationNameLimit) {
            text.remove_prefix(BlanksAtStart(text));
            if (text.empty()) break;
        }
        const std::size_t length = CharacterLength(text);
        const std::string_view character = length == 0 ? Replacement : text.substr(0, length);
        const std::string_view shown = IsControl(character) ? " " : character;
        text.remove_prefix(length == 0 ? 1 : length);
        if (characters.empty() && shown == " ") continue;
        if (characters.size() < StationNameLimit)
            characters.push_back(shown);
        else
            longer = shown != " ";
    }
    // A cut name leaves room for the mark, with no space before it.
    std::size_t end = longer ? StationNameLimit - 1 : characters.size();
    while (end > 0 && characters[end - 1] == " ") --end;
    std::string name;
    for (std::size_t at = 0; at < end; ++at) name += characters[at];
    return longer ? name + std::string(CutMark) : name;
}

}  // namespace mirelkan
