#pragma once

#include <cstdlib>
#include <string>

namespace mirelkan::testing {

// The program the tests start: the one built with them, or the one MIRELKAN_PROGRAM names, such
// as the packaged /usr/bin/mirelkan once the package is installed.
inline std::string ProgramPath() {
    const char* named = std::getenv("MIRELKAN_PROGRAM");
    return named != nullptr && *named != '\0' ? named : MIRELKAN_EXECUTABLE;
}

}  // namespace mirelkan::testing
