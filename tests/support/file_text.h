#pragma once

#include <filesystem>
#include <string>

namespace mirelkan::testing {

// The whole text of a file, byte for byte; empty when there is none.
std::string FileText(const std::filesystem::path& path);

}  // namespace mirelkan::testing
