#pragma once

#include <string>
#include <string_view>

namespace mirelkan::front {

// What an error box says for an error's message, in UTF-8, and so what a failed command prints
// or answers on the bus: a full stop is added unless the message already ends in "." or in a
// character that sorts before it, such as a closing quote.
std::string ErrorText(std::string_view message);

// A text as a box shows it, in UTF-16. One too long or of too many lines, such as a message that
// repeats a stored text, keeps its start, "…" and its end, and stays a few lines high.
std::u16string ElidedErrorText(std::u16string_view text);

// An error box's text as the display window above MUTE says it, in a word or two a driver reads
// at a glance: "EMPTY" for a preset never stored, "NOT SAVED" when the station memory cannot be
// written, "BAD DATA" for a slot that holds no frequency, "READ ERROR" for one that cannot be
// read, "ERROR" for anything else. Two words stand on two lines.
std::string ErrorNotice(std::string_view text);

}  // namespace mirelkan::front
