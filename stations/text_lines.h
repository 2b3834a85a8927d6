#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirelkan {

// The text's lines, without their line ends (LF or CRLF); a last line without one counts.
std::vector<std::string_view> TextLines(std::string_view text);

// The text without blanks and tabs at either end.
std::string_view Trimmed(std::string_view text);

// "line 4", as messages name where they found something.
std::string LineLabel(std::size_t number);

}  // namespace mirelkan
