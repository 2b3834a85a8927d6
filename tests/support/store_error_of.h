#pragma once

#include <string>

#include "memory/store_error.h"

namespace mirelkan::testing {

// The message of the store error an operation throws, or "no error".
template <typename Operation>
std::string StoreErrorOf(Operation operation) {
    try {
        operation();
    } catch (const StoreError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace mirelkan::testing
