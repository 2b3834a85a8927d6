/*
 * Converts between the program's narrow texts and Windows' wide ones, and fits line ends for
 * multiline controls. Each conversion asks for the length first, then fills a string of just that
 * size.
 */
#include "win32/wide_text.h"

#include <windows.h>

namespace mirelkan::win32 {

namespace {

std::wstring Converted(UINT codePage, DWORD flags, std::string_view text) {
    const int length = MultiByteToWideChar(codePage, flags, text.data(),
                                           static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

}  // namespace

// An empty text returns early, so an empty strict conversion can only mean invalid UTF-8, which
// sends the text to the ANSI code page. A lone byte E9 takes that path.
std::wstring WideText(std::string_view text) {
    if (text.empty()) return {};
    std::wstring wide = Converted(CP_UTF8, MB_ERR_INVALID_CHARS, text);
    return wide.empty() ? Converted(CP_ACP, 0, text) : wide;
}

std::string Utf8Text(std::wstring_view text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
}

// Expects bare "\n": "a\nb" becomes "a\r\nb", but a "\r" already there would be doubled.
std::wstring WithReturns(std::wstring_view text) {
    std::wstring lines;
    for (const wchar_t character : text) {
        if (character == L'\n') lines += L'\r';
        lines += character;
    }
    return lines;
}

}  // namespace mirelkan::win32
