/*
 * Judges a message by its last byte alone, taken as unsigned so that UTF-8 text ending in a
 * non-ASCII letter gets its stop too.
 */
#include "command/command_failure.h"

namespace mirelkan {

std::string FailureText(std::string_view message) {
    std::string text(message);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') text += '.';
    return text;
}

}  // namespace mirelkan
