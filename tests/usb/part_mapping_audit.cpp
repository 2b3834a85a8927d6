// An audit module of the dynamic linker (LD_AUDIT), told of every object a program maps. When the
// program maps the window's part, panel.so, this says "mapping the window's part" on standard
// output and holds the program there until the file named by MIRELKAN_HOLD_UNTIL exists (for
// ever without one): whatever the program did before loading the part is done by then, and
// nothing after has begun. Before and after that it names each module of the station files that
// the program maps, their part and the XML reader's libxml2 and ICU, as "mapping libxml2.so.2".

#include <link.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

const char* FileName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

bool IsTheWindowsPart(const char* path) { return std::strcmp(FileName(path), "panel.so") == 0; }

bool IsOfTheStationFiles(const char* path) {
    const char* name = FileName(path);
    return std::strcmp(name, "stations.so") == 0 || std::strncmp(name, "libxml2.", 8) == 0 ||
           std::strncmp(name, "libicu", 6) == 0;
}

void Say(const char* text) {
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, text, std::strlen(text));
}

void Hold() {
    const char* until = std::getenv("MIRELKAN_HOLD_UNTIL");
    const timespec moment{0, 5'000'000};
    while (until == nullptr || ::access(until, F_OK) != 0) ::nanosleep(&moment, nullptr);
}

}  // namespace

extern "C" unsigned int la_version(unsigned int) { return LAV_CURRENT; }

extern "C" unsigned int la_objopen(link_map* map, Lmid_t, uintptr_t*) {
    static bool partMapped = false;
    if (map->l_name == nullptr) return 0;
    if (!partMapped && IsTheWindowsPart(map->l_name)) {
        partMapped = true;
        Say("mapping the window's part\n");
        Hold();
    } else if (IsOfTheStationFiles(map->l_name)) {
        Say("mapping ");
        Say(FileName(map->l_name));
        Say("\n");
    }
    return 0;
}
