#pragma once

#include <string>
#include <string_view>

namespace mirelkan {

// What a failed command says, wherever it was run: the error box's words for the error's message,
// a full stop added unless the message already ends in "." or in a character that sorts before
// it, such as a closing quote.
std::string FailureText(std::string_view message);

}  // namespace mirelkan
