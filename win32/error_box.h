#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "front/face_inks.h"

namespace mirelkan::win32 {

// What the error box says for an error's message: a full stop is added unless the message
// already ends in "." or in a character that sorts before it, such as a closing quote.
std::wstring ErrorBoxText(std::string_view message);

// A text as the box shows it. One too long or of too many lines, such as a message that repeats
// a stored text, keeps its start, "…" and its end, and stays a few lines high.
std::wstring ElidedBoxText(std::wstring_view text);

// The modal message box with the error icon and one OK button, captioned with the program's
// title; its text is always plain text.
void ShowErrorBox(HWND owner, std::wstring_view text);

// The face a start that failed before its window opened shows its box in: the night setting's
// where the store can still be read, the day's otherwise.
front::PanelFace StartFace();

// The box for such a start of a panel that was to fill the screen: a sheet of the car face over
// the main monitor (CarFaceSheet).
void ShowErrorSheet(std::wstring_view text);

}  // namespace mirelkan::win32
