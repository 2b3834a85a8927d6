// Starts the front panel and a bare Qt window of the same size in turn, and prints the median
// time from process start to the first painted frame and the median peak memory of each, with
// the panel's figures as ratios of the bare window's. A third program, the bare window with one
// line of text, shows how much of the difference is the font system that any text on the panel
// brings up. Each runs on Qt's offscreen platform and on an X server (an Xvfb started here), both
// with a screen large enough that the panel is not scaled down, and under umockdev's preload on an
// emulated USB bus, empty while the windows are compared. Then an FT245 is plugged in, and the
// panel's start-up word is timed to its last byte on the wire, next to its first frame.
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
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "memory/file_station_memory.h"
#include "tests/panel/xvfb_server.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/usb/emulated_usb_bus.h"
#include "tests/usb/umockdev_preload.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Larger than the panel's window with any frame: nothing is scaled.
constexpr const char* LargeScreen = "1920x1200";

struct Start {
    Clock::time_point started;
    double milliseconds;
    long peakKilobytes;
    // The processor time it used, which a busy machine stretches less than the time it took.
    double cpuMilliseconds;
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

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

    const auto started = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) throw std::runtime_error(std::string("cannot start ") + program);

    std::string line;
    char byte;
    while (line.find('\n') == std::string::npos && ::read(out[0], &byte, 1) == 1) line += byte;
    const auto painted = Clock::now();
    ::close(out[0]);

    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (line != "painted\n") throw std::runtime_error(std::string(program) + " painted no frame");
    const auto cpu = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return {started, Milliseconds(painted - started), usage.ru_maxrss,
            cpu(usage.ru_utime) + cpu(usage.ru_stime)};
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Probe {
    const char* name;
    const char* program;
    const char* argument;
    std::vector<double> milliseconds;
    std::vector<long> kilobytes;
    std::vector<double> cpuMilliseconds;
};

void CompareWindows(const char* platform, const std::vector<std::string>& environment, int rounds) {
    Probe bare{"bare window", BARE_PROBE, nullptr, {}, {}, {}};
    Probe text{"bare + text", BARE_PROBE, "text", {}, {}, {}};
    Probe panel{"mirelkan", PANEL_PROBE, nullptr, {}, {}, {}};
    // One start each to warm the caches and to write the panel's last frequency once.
    for (const Probe* probe : {&bare, &text, &panel})
        RunOnce(probe->program, probe->argument, environment);
    for (int round = 0; round < rounds; ++round)
        for (Probe* probe : {&bare, &text, &panel}) {
            const Start start = RunOnce(probe->program, probe->argument, environment);
            probe->milliseconds.push_back(start.milliseconds);
            probe->kilobytes.push_back(start.peakKilobytes);
            probe->cpuMilliseconds.push_back(start.cpuMilliseconds);
        }

    std::printf("start-up to first painted frame, median of %d starts (%s, %s screen)\n", rounds,
                platform, LargeScreen);
    for (const Probe* probe : {&bare, &text, &panel})
        std::printf("  %-12s %8.1f ms   peak memory %7ld KiB   processor time %6.1f ms\n",
                    probe->name, Median(probe->milliseconds), Median(probe->kilobytes),
                    Median(probe->cpuMilliseconds));
    for (const Probe* yardstick : {&bare, &text})
        std::printf("  mirelkan / %-12s %5.2fx   peak memory %5.2fx       processor time %5.2fx\n",
                    yardstick->name, Median(panel.milliseconds) / Median(yardstick->milliseconds),
                    static_cast<double>(Median(panel.kilobytes)) / Median(yardstick->kilobytes),
                    Median(panel.cpuMilliseconds) / Median(yardstick->cpuMilliseconds));
}

// The panel on an FT245: from process start to the start-up word's last byte on the wire, and to
// the first frame.
void TimeTheWord(const char* platform, const std::vector<std::string>& environment,
                 mirelkan::testing::EmulatedFt245& chip, int rounds) {
    std::vector<double> word;
    std::vector<double> frame;
    for (int round = 0; round <= rounds; ++round) {
        chip.Clear();
        const Start start = RunOnce(PANEL_PROBE, nullptr, environment);
        const auto lastByte = chip.LastByteTime();
        if (mirelkan::testing::DecodeLm7001(chip.PinStates()).size() != 1 || !lastByte)
            throw std::runtime_error("the panel did not send one whole word before its frame");
        if (round == 0) continue;  // warming the caches
        word.push_back(Milliseconds(*lastByte - start.started));
        frame.push_back(start.milliseconds);
    }
    std::printf(
        "  mirelkan on an emulated FT245 (%s): word's last byte %6.1f ms, first frame "
        "%6.1f ms\n",
        platform, Median(word), Median(frame));
}

// This process's environment without what the probes are given here.
std::vector<std::string> OwnEnvironment() {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool given = false;
        for (const char* name : {"QT_QPA_PLATFORM=", "XDG_CONFIG_HOME=",
                                 "DBUS_SESSION_BUS_ADDRESS=", "DISPLAY=", "WAYLAND_DISPLAY="})
            given |= text.rfind(name, 0) == 0;
        if (!given) environment.push_back(text);
    }
    return environment;
}

std::vector<std::string> With(std::vector<std::string> environment,
                              const std::vector<std::string>& more) {
    environment.insert(environment.end(), more.begin(), more.end());
    return environment;
}

// The X server goes without the preload, which is for the probes alone.
std::unique_ptr<mirelkan::testing::XvfbServer> StartXvfb() {
    const std::string preload = std::getenv("LD_PRELOAD");
    ::unsetenv("LD_PRELOAD");
    auto server = std::make_unique<mirelkan::testing::XvfbServer>(LargeScreen);
    ::setenv("LD_PRELOAD", preload.c_str(), 1);
    if (!server->Running()) return nullptr;
    return server;
}

}  // namespace

int main(int argc, char** argv) {
    mirelkan::testing::RestartUnderUmockdevPreload(argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    char storeTemplate[] = "/tmp/mirelkan-startup-XXXXXX";
    if (::mkdtemp(storeTemplate) == nullptr) return EXIT_FAILURE;
    const std::filesystem::path store = storeTemplate;
    const std::filesystem::path screens = store / "screens.json";
    std::ofstream(screens) << R"({"screens": [{"name": "large", "width": 1920, "height": 1200, )"
                           << R"("logicalDpi": 96}]})";

    // Made first: the probes find it through the environment it sets.
    mirelkan::testing::EmulatedUsbBus bus;
    // No session bus: a panel already running on the desktop's would be raised by the probe,
    // which then paints nothing.
    const std::vector<std::string> common = With(
        OwnEnvironment(), {"XDG_CONFIG_HOME=" + store.string(),
                           "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (store / "no-bus").string()});
    struct Platform {
        const char* name;
        std::vector<std::string> environment;
    };
    std::vector<Platform> platforms{
        {"offscreen", With(common, {"QT_QPA_PLATFORM=offscreen:configfile=" + screens.string()})}};
    const std::unique_ptr<mirelkan::testing::XvfbServer> xvfb = StartXvfb();
    if (xvfb)
        platforms.push_back(
            {"X11 on Xvfb", With(common, {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + xvfb->Display()})});
    else
        std::printf("(no Xvfb: the X11 figures are left out)\n");

    int status = EXIT_SUCCESS;
    try {
        for (const Platform& platform : platforms)
            CompareWindows(platform.name, platform.environment, rounds);
        mirelkan::testing::EmulatedFt245& chip = bus.AddFt245();
        mirelkan::FileStationMemory(store / "mirelkan").SaveSlot(10, "98200000");
        std::printf("the start-up word, median of %d starts\n", rounds);
        for (const Platform& platform : platforms)
            TimeTheWord(platform.name, platform.environment, chip, rounds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        status = EXIT_FAILURE;
    }
    std::filesystem::remove_all(store);
    return status;
}
