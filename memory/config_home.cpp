#include "memory/config_home.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace mirelkan {

namespace {

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr) return entry->pw_dir;
    return "/";
}

}  // namespace

// Relative values of XDG_CONFIG_HOME are invalid and ignored, as the base directory rules say.
std::filesystem::path ConfigHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && *xdg == '/') return xdg;
    return HomeDirectory() / ".config";
}

}  // namespace mirelkan
