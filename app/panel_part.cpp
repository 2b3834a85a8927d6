#include "app/panel_part.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/termination_hold.h"

namespace mirelkan {

int RunPanelPart(const CommandLine& commandLine, int argc, char** argv) {
    // Before the window's libraries load, which takes a while: a SIGTERM sent meanwhile waits
    // for the window to be closed by it.
    HoldTerminationSignals();
    // Where the package installs it, relative to the program, as in the build tree.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path part = program.parent_path() / MIRELKAN_PANEL_PART;
    void* module = error ? nullptr : dlopen(part.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto* run = module != nullptr
                    ? reinterpret_cast<PanelPartFunction*>(dlsym(module, PanelPartEntry))
                    : nullptr;
    if (run == nullptr) {
        const std::string reason = error ? error.message() : dlerror();
        std::fprintf(stderr, "mirelkan: cannot load the panel: %s\n", reason.c_str());
        return EXIT_FAILURE;
    }
    return run(commandLine, argc, argv);
}

}  // namespace mirelkan
