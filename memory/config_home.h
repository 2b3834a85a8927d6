#pragma once

#include <filesystem>

namespace mirelkan {

// The user's configuration folder: $XDG_CONFIG_HOME, by default ~/.config.
std::filesystem::path ConfigHome();

}  // namespace mirelkan
