// An audit module of the dynamic linker (LD_AUDIT), told of every object a program maps. When the
// program maps the window's part, panel.so, this says "mapping the window's part" on standard
// output and holds the program there until the file named by MIRELKAN_HOLD_UNTIL exists (for
// ever without one): whatever the program did before loading the part is done by then, and
// nothing after has begun.

#include <link.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

bool IsTheWindowsPart(const char* path) {
    constexpr char part[] = "/panel.so";
    const std::size_t length = std::strlen(path);
    return length >= sizeof part - 1 && std::strcmp(path + length - (sizeof part - 1), part) == 0;
}

void Hold() {
    const char* until = std::getenv("MIRELKAN_HOLD_UNTIL");
    const timespec moment{0, 5'000'000};
    while (until == nullptr || ::access(until, F_OK) != 0) ::nanosleep(&moment, nullptr);
}

}  // namespace

extern "C" unsigned int la_version(unsigned int) { return LAV_CURRENT; }

extern "C" unsigned int la_objopen(link_map* map, Lmid_t, uintptr_t*) {
    if (map->l_name != nullptr && IsTheWindowsPart(map->l_name)) {
        const char line[] = "mapping the window's part\n";
        [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line, sizeof line - 1);
        Hold();
    }
    return 0;
}
