// Starts the front panel and a bare Qt window of the same size in turn, on the offscreen
// platform, and prints the median time from process start to the first painted frame and the
// median peak memory of each, with the panel's figures as ratios of the bare window's. A third
// program, the bare window with one line of text, shows how much of the difference is the font
// system that any text on the panel brings up.
//   startup_bench [rounds]

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double milliseconds;
    long peakKilobytes;
};

// Runs the probe once; the clock stops when it reports its first frame.
Start RunOnce(const char* program, const char* argument,
              const std::vector<std::string>& environment) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> env;
    for (const std::string& entry : environment) env.push_back(const_cast<char*>(entry.c_str()));
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};

    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) throw std::runtime_error(std::string("cannot start ") + program);

    std::string line;
    char byte;
    while (line.find('\n') == std::string::npos && ::read(out[0], &byte, 1) == 1) line += byte;
    const auto painted = std::chrono::steady_clock::now();
    ::close(out[0]);

    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (line != "painted\n") throw std::runtime_error(std::string(program) + " painted no frame");
    return {std::chrono::duration<double, std::milli>(painted - started).count(), usage.ru_maxrss};
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    char storeTemplate[] = "/tmp/mirelkan-startup-XXXXXX";
    if (::mkdtemp(storeTemplate) == nullptr) return EXIT_FAILURE;
    const std::filesystem::path store = storeTemplate;

    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (text.rfind("QT_QPA_PLATFORM=", 0) != 0 && text.rfind("XDG_CONFIG_HOME=", 0) != 0 &&
            text.rfind("DBUS_SESSION_BUS_ADDRESS=", 0) != 0)
            environment.push_back(text);
    }
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back("XDG_CONFIG_HOME=" + store.string());
    // No session bus: a panel already running on the desktop's would be raised by the probe,
    // which then paints nothing.
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + (store / "no-bus").string());

    struct Probe {
        const char* name;
        const char* program;
        const char* argument;
        std::vector<double> milliseconds;
        std::vector<long> kilobytes;
    };
    Probe bare{"bare window", BARE_PROBE, nullptr, {}, {}};
    Probe text{"bare + text", BARE_PROBE, "text", {}, {}};
    Probe panel{"mirelkan", PANEL_PROBE, nullptr, {}, {}};

    int status = EXIT_SUCCESS;
    try {
        // One start each to warm the caches and to write the panel's last frequency once.
        for (const Probe* probe : {&bare, &text, &panel})
            RunOnce(probe->program, probe->argument, environment);
        for (int round = 0; round < rounds; ++round)
            for (Probe* probe : {&bare, &text, &panel}) {
                const Start start = RunOnce(probe->program, probe->argument, environment);
                probe->milliseconds.push_back(start.milliseconds);
                probe->kilobytes.push_back(start.peakKilobytes);
            }

        std::printf("start-up to first painted frame, median of %d starts (offscreen)\n", rounds);
        for (const Probe* probe : {&bare, &text, &panel})
            std::printf("  %-12s %8.1f ms   peak memory %7ld KiB\n", probe->name,
                        Median(probe->milliseconds), Median(probe->kilobytes));
        for (const Probe* yardstick : {&bare, &text})
            std::printf(
                "  mirelkan / %-12s %5.2fx   peak memory %5.2fx\n", yardstick->name,
                Median(panel.milliseconds) / Median(yardstick->milliseconds),
                static_cast<double>(Median(panel.kilobytes)) / Median(yardstick->kilobytes));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        status = EXIT_FAILURE;
    }
    std::filesystem::remove_all(store);
    return status;
}
