#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/file_text.h"
#include "tests/usb/child_program.h"

namespace mirelkan::testing {

// What a program that ends by itself did: its exit status (none when it did not end in time or
// was killed) and what it wrote.
struct Finished {
    std::optional<int> exitStatus;
    std::string output;
    std::string errors;
};

// Starts the program and waits for it to end.
Finished RunToEnd(const std::string& path, ChildStart start);

}  // namespace mirelkan::testing
