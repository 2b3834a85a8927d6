#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelkan::testing {

// A key's value in a desktop entry's text, as written (escapes kept); none when the key is
// missing.
std::optional<std::string> DesktopEntryValue(std::string_view entry, std::string_view key);

// The program and arguments an Exec value starts, read as a desktop environment reads it: the
// string value's escapes undone, then the quoting, then "%%" as "%". Empty when the value breaks
// the format's rules.
std::vector<std::string> DesktopExecArguments(std::string_view exec);

}  // namespace mirelkan::testing
