#pragma once

#include <string_view>

namespace mirelkan::win32 {

enum class Stream { Output, Error };

// Writes UTF-8 text where the program's output goes: the files or pipes it was started with, or
// else the console of the program that started it, which a windowed program must attach itself
// to. Without either the text goes nowhere.
void Print(Stream stream, std::string_view text);

}  // namespace mirelkan::win32
