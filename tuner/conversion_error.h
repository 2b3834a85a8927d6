#pragma once

#include <stdexcept>
#include <string>

namespace mirelkan {

// A text that is not an integer: "'abc' is not a valid integer value".
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text);
};

}  // namespace mirelkan
