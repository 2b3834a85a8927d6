/*
 * Runs Xvfb as a child process and learns its display number through a pipe. The constructor
 * blocks until the number's line is complete or the pipe ends; without a number the display stays
 * empty. The destructor ends the child and reaps it.
 */
#include "tests/panel/xvfb_server.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace mirelkan::testing {

XvfbServer::XvfbServer(const std::string& screen) {
    int ready[2];
    // Both ends close on exec, but the F_DUPFD copy made below does not, so it is the one Xvfb
    // inherits.
    if (pipe2(ready, O_CLOEXEC) != 0) return;
    // Xvfb picks a free display itself and writes its number here once it takes clients.
    const int written = fcntl(ready[1], F_DUPFD, 3);
    std::string fd = std::to_string(written);
    std::string size = screen + "x24";
    std::vector<char*> arguments{
        const_cast<char*>("Xvfb"),      const_cast<char*>("-displayfd"), fd.data(),
        const_cast<char*>("-screen"),   const_cast<char*>("0"),          size.data(),
        const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),        nullptr};
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, arguments.data(), environ) != 0) pid_ = -1;
    // Both write ends must be closed here, or the read below would never see the end of the pipe
    // if Xvfb exits early.
    close(written);
    close(ready[1]);
    std::string number;
    char c;
    while (pid_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (!number.empty()) display_ = ":" + number;
}

XvfbServer::~XvfbServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status;
    waitpid(pid_, &status, 0);
}

}  // namespace mirelkan::testing
