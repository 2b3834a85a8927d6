#include "front/error_text.h"

#include <algorithm>

namespace mirelkan::front {

namespace {

// A message of its own is a line or two; these keep one that repeats a stored text to a few. A box
// breaks lines between words only: each kept part must fit across a box on an 800-pixel screen,
// as a car PC's may be, even when it is one long word.
constexpr std::size_t LongestText = 80;
constexpr std::size_t KeptStart = 40;
constexpr std::size_t KeptEnd = 40;
constexpr std::ptrdiff_t KeptLineBreaks = 2;
constexpr char16_t Ellipsis = u'\u2026';

bool IsLineBreak(char16_t c) { return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029; }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Whether text is start, a slot's number in quotes, and nothing more.
bool NamesASlot(std::string_view text, std::string_view start) {
    if (!text.starts_with(start)) return false;
    const std::string_view quoted = text.substr(start.size());
    return quoted.size() > 2 && quoted.front() == '\'' && quoted.back() == '\'' &&
           std::all_of(quoted.begin() + 1, quoted.end() - 1,
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string ErrorText(std::string_view message) {
    std::string text(message);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') text += '.';
    return text;
}

std::u16string ElidedErrorText(std::u16string_view text) {
    if (text.size() <= LongestText &&
        std::count_if(text.begin(), text.end(), IsLineBreak) <= KeptLineBreaks)
        return std::u16string(text);
    std::u16string start(text.substr(0, KeptStart));
    std::ptrdiff_t breaks = 0;
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (IsLineBreak(start[i]) && ++breaks > KeptLineBreaks) {
            start.resize(i);
            break;
        }
    }
    if (!start.empty() && IsHighSurrogate(start.back())) start.pop_back();
    std::u16string end(text.substr(text.size() - std::min(text.size(), KeptEnd)));
    const auto lastBreak = std::find_if(end.rbegin(), end.rend(), IsLineBreak);
    end.erase(0, static_cast<std::size_t>(end.rend() - lastBreak));
    if (!end.empty() && IsLowSurrogate(end.front())) end.erase(0, 1);
    return start + Ellipsis + end;
}

std::string ErrorNotice(std::string_view text) {
    // The messages of the conversion and of the station memory, by their shapes; a stored text
    // quoted in them may hold any character, line breaks included. Read by hand: std::regex's code
    // was a seventh of the program's start-up library, in memory in every start.
    constexpr std::string_view NotAnInteger = "' is not a valid integer value.";
    if (text == "'' is not a valid integer value.") return "EMPTY";
    if (text.size() > NotAnInteger.size() && text.front() == '\'' && text.ends_with(NotAnInteger))
        return "BAD\nDATA";
    if (NamesASlot(text, "Failed to set data for ")) return "NOT\nSAVED";
    if (NamesASlot(text, "Failed to get data for ") || NamesASlot(text, "Invalid data type for "))
        return "READ\nERROR";
    return "ERROR";
}

}  // namespace mirelkan::front
