/*
 * Starts a dbus-daemon as a child process and learns its address through a pipe. The constructor
 * forks, then blocks until the daemon has written one full line, so a constructed object has a
 * daemon that was already listening. The destructor ends the child and reaps it before the
 * temporary directory holding the socket is removed.
 */
#include "tests/support/private_session_bus.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace mirelkan::testing {

namespace {

constexpr int StartPatienceMs = 30'000;

std::string DaemonProgram() {
    for (const char* path : {"/usr/bin/dbus-daemon", "/bin/dbus-daemon"})
        if (access(path, X_OK) == 0) return path;
    throw std::runtime_error("dbus-daemon is missing (package dbus-daemon)");
}

}  // namespace

PrivateSessionBus::PrivateSessionBus() {
    std::string program = DaemonProgram();
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    std::string session = "--session";
    std::string noFork = "--nofork";
    std::string listen = "--address=unix:dir=" + directory_.Path().string();
    // The daemon writes its address to descriptor 3, where the child puts the pipe's write end.
    std::string printAddress = "--print-address=3";
    char* argv[] = {program.data(), session.data(),      noFork.data(),
                    listen.data(),  printAddress.data(), nullptr};
    // The daemon needs nothing from the test's environment, least of all its preloads.
    std::string path = "PATH=/usr/bin:/bin";
    char* envp[] = {path.data(), nullptr};

    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // Gone with the test, even when the test is killed; silent, and writing only its address.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no death signal would ever come; a changed
        // parent id reveals that case.
        if (getppid() != parent) _exit(127);
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
        dup2(ends[1], 3);
        execve(program.c_str(), argv, envp);
        _exit(127);
    }
    // With the parent's copy of the write end closed, a daemon that dies early shows up as end of
    // file instead of a wait for the full timeout.
    close(ends[1]);
    if (pid_ < 0) {
        close(ends[0]);
        throw std::runtime_error("cannot start dbus-daemon");
    }

    std::string line;
    char c = 0;
    pollfd readable{ends[0], POLLIN, 0};
    // The timeout applies to each byte, not to the whole line. Only a newline proves the address
    // complete.
    while (poll(&readable, 1, StartPatienceMs) == 1 && read(ends[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(ends[0]);
    if (c != '\n' || line.empty()) {
        // The destructor does not run when a constructor throws, so the child has to be killed and
        // reaped here.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        throw std::runtime_error("dbus-daemon printed no address");
    }
    address_ = line;
}

PrivateSessionBus::~PrivateSessionBus() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

}  // namespace mirelkan::testing
