#include "tests/usb/umockdev_preload.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace mirelkan::testing {

namespace {

constexpr const char* PreloadLibrary = "libumockdev-preload.so.0";

// Adds an entry in front of a colon-separated variable, keeping what was there.
void Prepend(const char* name, const std::string& entry) {
    const char* old = std::getenv(name);
    const std::string value = old != nullptr && *old != '\0' ? entry + ":" + old : entry;
    setenv(name, value.c_str(), 1);
}

}  // namespace

void RestartUnderUmockdevPreload(char** argv) {
    const char* preload = std::getenv("LD_PRELOAD");
    if (preload != nullptr && std::strstr(preload, "libumockdev-preload") != nullptr) return;
    Prepend("LD_PRELOAD", PreloadLibrary);
    // AddressSanitizer insists on being the first library loaded; umockdev's goes first here.
    Prepend("ASAN_OPTIONS", "verify_asan_link_order=0");
    execv("/proc/self/exe", argv);
    std::fprintf(stderr, "cannot start %s again under %s: %s\n", argv[0], PreloadLibrary,
                 std::strerror(errno));
    std::exit(EXIT_FAILURE);
}

}  // namespace mirelkan::testing
