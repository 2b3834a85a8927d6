#include "app/panel_part.h"

#include <dlfcn.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dirent.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace mirelkan {

#if defined(__SANITIZE_ADDRESS__)
namespace {

bool OtherThreadsLeft() {
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) return false;
    int threads = 0;
    while (const dirent* entry = readdir(tasks))
        if (entry->d_name[0] != '.') ++threads;
    closedir(tasks);
    return threads > 1;
}

// Qt's threads are detached: at exit their objects are destroyed while the threads themselves are
// still ending. Qt Core, loaded with the part, keeps its data of each thread in thread-local
// blocks made as the thread runs, and the sanitizers' leak checker, which runs last, fails as it
// reads those of a thread half gone. Registered before Qt starts any thread, this runs after Qt
// has stopped them all, and lets the checker start once they have ended.
void AwaitOtherThreadsAtExit() {
    std::atexit([] {
        for (int waited = 0; waited < 2000 && OtherThreadsLeft(); ++waited) usleep(1000);
    });
}

}  // namespace
#endif

int RunPanelPart(const CommandLine& commandLine, int argc, char** argv, StartedPanel* started) {
#if defined(__SANITIZE_ADDRESS__)
    AwaitOtherThreadsAtExit();
#endif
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
    return run(commandLine, argc, argv, started);
}

}  // namespace mirelkan
