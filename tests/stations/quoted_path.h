#pragma once

#include <filesystem>
#include <string>

#include "stations/station_file.h"

namespace mirelkan::testing {

// A station file as messages name it.
inline std::string Quoted(const std::filesystem::path& path) {
    std::string quoted(1, '\'');
    quoted += Utf8Name(path);
    return quoted += '\'';
}

}  // namespace mirelkan::testing
