#pragma once

#include <string>
#include <string_view>

namespace mirelkan::win32 {

// A text of the core as the window shows it. The registry's texts come in the ANSI code page,
// the core's own in UTF-8 (the mark that ends a cut slot text is): a text is read as UTF-8 where
// it is valid UTF-8, in the ANSI code page otherwise.
std::wstring WideText(std::string_view text);

// UTF-8: the command line's words as the core reads them, and what the program prints.
std::string Utf8Text(std::wstring_view text);

// A text with its line ends as a multiline control breaks at: "\r\n", not "\n".
std::wstring WithReturns(std::wstring_view text);

}  // namespace mirelkan::win32
