#include "win32/error_box.h"

#include <algorithm>

#include "radio/program_title.h"
#include "win32/wide_text.h"

namespace mirelkan::win32 {

namespace {

// A message of its own is a line or two; these keep one that repeats a stored text to a few. Each
// kept part fits across a box on an 800-pixel screen even when it is one long word.
constexpr std::size_t LongestText = 80;
constexpr std::size_t KeptStart = 40;
constexpr std::size_t KeptEnd = 40;
constexpr std::ptrdiff_t KeptLineBreaks = 2;
constexpr wchar_t Ellipsis = L'\u2026';

bool IsLineBreak(wchar_t c) { return c == L'\n' || c == L'\r' || c == 0x2028 || c == 0x2029; }
bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::wstring ErrorBoxText(std::string_view message) {
    std::wstring text = WideText(message);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') text += L'.';
    return text;
}

std::wstring ElidedBoxText(std::wstring_view text) {
    if (text.size() <= LongestText &&
        std::count_if(text.begin(), text.end(), IsLineBreak) <= KeptLineBreaks)
        return std::wstring(text);
    std::wstring start(text.substr(0, KeptStart));
    std::ptrdiff_t breaks = 0;
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (IsLineBreak(start[i]) && ++breaks > KeptLineBreaks) {
            start.resize(i);
            break;
        }
    }
    if (!start.empty() && IsHighSurrogate(start.back())) start.pop_back();
    std::wstring end(text.substr(text.size() - std::min(text.size(), KeptEnd)));
    const auto lastBreak = std::find_if(end.rbegin(), end.rend(), IsLineBreak);
    end.erase(0, static_cast<std::size_t>(end.rend() - lastBreak));
    if (!end.empty() && IsLowSurrogate(end.front())) end.erase(0, 1);
    return start + Ellipsis + end;
}

void ShowErrorBox(HWND owner, std::wstring_view text) {
    MessageBoxW(owner, ElidedBoxText(text).c_str(), WideText(ProgramTitle).c_str(),
                MB_OK | MB_ICONERROR);
}

}  // namespace mirelkan::win32
