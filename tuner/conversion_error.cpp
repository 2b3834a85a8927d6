/*
 * Words the error thrown for a text that is no integer, quoting that text.
 */
#include "tuner/conversion_error.h"

namespace mirelkan {

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid integer value") {}

}  // namespace mirelkan
