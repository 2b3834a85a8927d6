#pragma once

#include <stdexcept>
#include <string>

namespace mirelkan {

// A station memory failure; the message names the value, e.g. "Failed to set data for '10'".
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mirelkan
