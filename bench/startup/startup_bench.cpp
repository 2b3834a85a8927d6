// Starts the front panel and a bare Qt window of the same size in turn, and prints the median
// time from process start to the first painted frame and the median peak memory of each, with
// the panel's figures as ratios of the bare window's. A third program, the bare window with one
// line of text, shows how much of the difference is the font system that any text on the panel
// brings up. Each runs on Qt's offscreen platform and on an X server (an Xvfb started here), both
// with a screen large enough that the panel is not scaled down, and under umockdev's preload on an
// emulated USB bus, empty while the windows are compared; warm, and cold where the page cache
// may be dropped before every start (as root). Then an FT245 is plugged in: the panel's start-up
// word is timed to its last byte on the wire next to its first frame, and the word of the real
// mirelkan (and of "mirelkan tune 98.2" with no panel) against the floor, a program on libftdi1
// alone that does only what the word needs, warm and cold, with what each had read before it.
//   startup_bench [rounds]

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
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

// Drops the page cache, machine-wide, so that the next start reads its files from the disk as a
// car PC's first start after boot does. False where that is not allowed (not root, or a
// container that forbids it).
bool DropPageCache() {
    ::sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "3\n";
    drop.flush();
    return drop.good();
}

enum class Cache { Warm, Cold };

const char* Name(Cache cache) { return cache == Cache::Warm ? "warm" : "cold"; }

// The programs timed, as the package installs them: stripped of their symbols and debugging
// sections (which a cold start would otherwise read ahead from the disk), the program beside its
// library and its parts (the window's, the XML reader's).
struct Programs {
    std::string bareWindow;
    std::string panelProbe;
    std::string floor;
    std::string mirelkan;
};

void StripAs(const std::filesystem::path& built, const std::filesystem::path& installed) {
    std::filesystem::create_directories(installed.parent_path());
    const std::string command = std::string("'") + MIRELKAN_STRIP +
                                "' --strip-unneeded --remove-section=.comment "
                                "--remove-section=.note -o '" +
                                installed.string() + "' '" + built.string() + "'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("cannot strip " + built.string());
}

Programs Install(const std::filesystem::path& prefix) {
    const std::filesystem::path bin = prefix / "bin";
    StripAs(START_LIBRARY, prefix / "lib/mirelkan/libmirelkan-start.so");
    StripAs(PANEL_PART, prefix / "lib/mirelkan/panel.so");
    StripAs(XML_PART, prefix / "lib/mirelkan/xml.so");
    StripAs(BARE_PROBE, bin / "bare_window_probe");
    StripAs(PANEL_PROBE, bin / "mirelkan_startup_probe");
    StripAs(FLOOR_PROGRAM, bin / "startup_floor");
    StripAs(MIRELKAN_PROGRAM, bin / "mirelkan");
    return {bin / "bare_window_probe", bin / "mirelkan_startup_probe", bin / "startup_floor",
            bin / "mirelkan"};
}

// The programs are spawned with this environment; their output goes nowhere but the pipe.
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& text : strings) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// Runs the probe once; the clock stops when it reports its first frame.
Start RunOnce(const char* program, const char* argument,
              const std::vector<std::string>& environment, Cache cache) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> env = Pointers(environment);
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};

    if (cache == Cache::Cold) DropPageCache();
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

void CompareWindows(const Programs& programs, const char* platform,
                    const std::vector<std::string>& environment, int rounds, Cache cache) {
    Probe bare{"bare window", programs.bareWindow.c_str(), nullptr, {}, {}, {}};
    Probe text{"bare + text", programs.bareWindow.c_str(), "text", {}, {}, {}};
    Probe panel{"mirelkan", programs.panelProbe.c_str(), nullptr, {}, {}, {}};
    // One start each to warm the caches and to write the panel's last frequency once.
    for (const Probe* probe : {&bare, &text, &panel})
        RunOnce(probe->program, probe->argument, environment, Cache::Warm);
    for (int round = 0; round < rounds; ++round)
        for (Probe* probe : {&bare, &text, &panel}) {
            const Start start = RunOnce(probe->program, probe->argument, environment, cache);
            probe->milliseconds.push_back(start.milliseconds);
            probe->kilobytes.push_back(start.peakKilobytes);
            probe->cpuMilliseconds.push_back(start.cpuMilliseconds);
        }

    std::printf("start-up to first painted frame, %s, median of %d starts (%s, %s screen)\n",
                Name(cache), rounds, platform, LargeScreen);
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
void TimeTheWord(const Programs& programs, const char* platform,
                 const std::vector<std::string>& environment,
                 mirelkan::testing::EmulatedFt245& chip, int rounds) {
    std::vector<double> word;
    std::vector<double> frame;
    for (int round = 0; round <= rounds; ++round) {
        chip.Clear();
        const Start start = RunOnce(programs.panelProbe.c_str(), nullptr, environment, Cache::Warm);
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

// What a process had read from the disk (its read_bytes) and the pages of files it had resident
// (the Rss of its file mappings), in MiB.
struct ReadSoFar {
    double fromDisk = NAN;
    double filePages = NAN;
};

ReadSoFar ReadBy(pid_t pid) {
    ReadSoFar read;
    const std::string process = "/proc/" + std::to_string(pid);
    std::ifstream io(process + "/io");
    for (std::string line; std::getline(io, line);)
        if (line.rfind("read_bytes: ", 0) == 0)
            read.fromDisk = std::stod(line.substr(12)) / 1048576;
    std::ifstream smaps(process + "/smaps");
    bool fileMapping = false;
    double kilobytes = 0;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first.find('-') != std::string::npos) {
            // A mapping's heading: address range, rights, offset, device, inode, path.
            std::string rights, offset, device, path;
            long inode = 0;
            fields >> rights >> offset >> device >> inode >> path;
            fileMapping = inode != 0 && path.starts_with('/');
        } else if (first == "Rss:" && fileMapping) {
            double size = 0;
            fields >> size;
            kilobytes += size;
        }
    }
    read.filePages = kilobytes / 1024;
    return read;
}

bool OneWordLatched(const mirelkan::testing::EmulatedFt245& chip) {
    const std::vector<mirelkan::testing::WireEvent> events = chip.Events();
    return !events.empty() && events.back() == mirelkan::testing::ReleaseInterface() &&
           mirelkan::testing::DecodeLm7001(chip.PinStates()).size() == 1;
}

struct WordStart {
    double milliseconds;
    // As the program stood at its first USB request, the chip's opening: all it read before
    // its word.
    ReadSoFar beforeWord;
};

// Starts the program and times it to its word's last byte on the chip; a program still running
// then (the panel) is killed.
WordStart RunToWord(const std::vector<std::string>& command,
                    const std::vector<std::string>& environment,
                    mirelkan::testing::EmulatedFt245& chip, Cache cache) {
    chip.Clear();
    std::atomic<pid_t> child{0};
    std::mutex readLock;
    ReadSoFar read;
    chip.WhenNextRequested([&] {
        const pid_t pid = child.load();
        if (pid <= 0) return;
        const ReadSoFar now = ReadBy(pid);
        std::lock_guard lock(readLock);
        read = now;
    });
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = Pointers(command);
    std::vector<char*> env = Pointers(environment);

    if (cache == Cache::Cold) DropPageCache();
    const auto started = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + command[0]);
    child = pid;
    int status = 0;
    bool ended = false;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!OneWordLatched(chip) && Clock::now() < deadline) {
        if (!ended && ::waitpid(pid, &status, WNOHANG) == pid) ended = true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const auto lastByte = chip.LastByteTime();
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    chip.WhenNextRequested(nullptr);
    if (!OneWordLatched(chip) || !lastByte)
        throw std::runtime_error(command[0] + " did not send one whole word");
    std::lock_guard lock(readLock);
    return {Milliseconds(*lastByte - started), read};
}

// The start-up word of the program and of the command word against the floor's, each started in
// turn, a warm-up start first.
void WordAgainstTheFloor(const Programs& programs, const std::vector<std::string>& environment,
                         mirelkan::testing::EmulatedFt245& chip, int rounds, Cache cache) {
    struct Runner {
        const char* name;
        std::vector<std::string> command;
        std::vector<double> milliseconds;
        std::vector<double> fromDisk;
        std::vector<double> filePages;
    };
    std::vector<Runner> runners{
        {"floor (libftdi1)", {programs.floor}, {}, {}, {}},
        {"mirelkan", {programs.mirelkan}, {}, {}, {}},
        {"mirelkan tune 98.2", {programs.mirelkan, "tune", "98.2"}, {}, {}, {}},
    };
    for (const Runner& runner : runners) RunToWord(runner.command, environment, chip, Cache::Warm);
    for (int round = 0; round < rounds; ++round)
        for (Runner& runner : runners) {
            const WordStart start = RunToWord(runner.command, environment, chip, cache);
            runner.milliseconds.push_back(start.milliseconds);
            runner.fromDisk.push_back(start.beforeWord.fromDisk);
            runner.filePages.push_back(start.beforeWord.filePages);
        }
    std::printf(
        "the start-up word against the floor, %s, median of %d starts: to the word's last byte on "
        "the\n  emulated FT245; before the word (at the first USB request) the file pages "
        "resident and what was read from the disk\n",
        Name(cache), rounds);
    const double floor = Median(runners[0].milliseconds);
    for (const Runner& runner : runners)
        std::printf("  %-20s %7.1f ms  %5.2fx the floor   file pages %5.1f MiB   read %5.1f MiB\n",
                    runner.name, Median(runner.milliseconds), Median(runner.milliseconds) / floor,
                    Median(runner.filePages), Median(runner.fromDisk));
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
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::string storeTemplate =
        (std::filesystem::temp_directory_path() / "mirelkan-startup-XXXXXX").string();
    if (::mkdtemp(storeTemplate.data()) == nullptr) return EXIT_FAILURE;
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
    std::vector<Cache> caches{Cache::Warm};
    if (DropPageCache())
        caches.push_back(Cache::Cold);
    else
        std::printf("(the page cache cannot be dropped here, not being root: no cold figures)\n");

    int status = EXIT_SUCCESS;
    try {
        const Programs programs = Install(store / "installed");
        for (const Cache cache : caches)
            for (const Platform& platform : platforms)
                CompareWindows(programs, platform.name, platform.environment, rounds, cache);
        mirelkan::testing::EmulatedFt245& chip = bus.AddFt245();
        mirelkan::FileStationMemory(store / "mirelkan").SaveSlot(10, "98200000");
        std::printf("the start-up word, median of %d starts\n", rounds);
        for (const Platform& platform : platforms)
            TimeTheWord(programs, platform.name, platform.environment, chip, rounds);
        for (const Cache cache : caches)
            WordAgainstTheFloor(programs, platforms[0].environment, chip, rounds, cache);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        status = EXIT_FAILURE;
    }
    std::filesystem::remove_all(store);
    return status;
}
