/*
 * Starts a test's child program with posix_spawn and follows it by its pid until it has been
 * reaped. The constructor builds the environment, arguments, output files and signal mask; if the
 * spawn fails, pid_ stays -1. Running() polls without blocking and stores the wait status in
 * status_, so Status() stays empty until a Running() call has seen the end. The two measurements
 * read the child's files under /proc.
 */
#include "tests/usb/child_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace mirelkan::testing {

ChildProgram::ChildProgram(const std::string& path, const ChildStart& start) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // An inherited entry that the test sets itself is left out, so no name appears twice in
        // the child's environment.
        if (!start.variables.contains(text.substr(0, text.find('=')))) environment.push_back(text);
    }
    for (const auto& [name, value] : start.variables) environment.push_back(name + "=" + value);
    std::vector<char*> envp;
    // The pointers are taken only once the vector is complete: growing it would move the strings
    // and leave the earlier pointers dangling. The arguments below follow the same order.
    for (std::string& text : environment) envp.push_back(text.data());
    envp.push_back(nullptr);
    std::vector<std::string> arguments = start.arguments;
    arguments.insert(arguments.begin(), path);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!start.standardOutput.empty())
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, start.standardOutput.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!start.standardError.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, start.standardError.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int signal : start.blockedSignals) sigaddset(&blocked, signal);
    posix_spawnattr_setsigmask(&attributes, &blocked);
    // With this flag the child starts with exactly this mask, empty unless signals were listed,
    // and not with the one of the calling thread.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    if (posix_spawn(&pid_, path.c_str(), &actions, &attributes, argv.data(), envp.data()) != 0)
        pid_ = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

ChildProgram::~ChildProgram() {
    if (Running()) {
        kill(pid_, SIGKILL);
        // This wait blocks until the killed child is reaped, so that no zombie is left.
        waitpid(pid_, nullptr, 0);
    }
}

bool ChildProgram::Running() {
    if (pid_ <= 0 || status_) return false;
    int status = 0;
    // waitpid gives 0 while the child runs and its pid just once when it has ended, so the status
    // is kept for later calls.
    if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    return !status_;
}

void ChildProgram::Signal(int signal) const { kill(pid_, signal); }

// Not its rusage once ended: a child started by vfork counts its parent's memory as its own.
long ChildProgram::PeakMemoryKiB() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return 0;
}

long ChildProgram::CpuTicks() const {
    std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    // The fields after the command's name, which is in parentheses and may hold anything.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 14; ++field) fields >> skipped;
    long userTicks = 0, systemTicks = 0;
    fields >> userTicks >> systemTicks;
    return userTicks + systemTicks;
}

}  // namespace mirelkan::testing
