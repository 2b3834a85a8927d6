#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mirelkan::testing {

// How a child is started: with this process's environment plus some variables of its own (so
// that it inherits umockdev's preload and the testbed's directory, and sees the emulated bus).
struct ChildStart {
    std::map<std::string, std::string> variables;
    // Its arguments after the program's path.
    std::vector<std::string> arguments = {};
    // Its standard output and error go to these files; when empty, to this process's.
    std::filesystem::path standardOutput = {};
    std::filesystem::path standardError = {};
    // Signals it starts with blocked, as a parent may hand them on.
    std::vector<int> blockedSignals = {};
};

// A program started as a child process; killed when it goes, if still running.
class ChildProgram {
public:
    ChildProgram(const std::string& path, const ChildStart& start);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    bool Running();
    void Signal(int signal) const;
    // The wait status once the program has ended.
    std::optional<int> Status() const { return status_; }
    // While it runs: its peak resident memory so far, in KiB, and the CPU time it has used, in
    // clock ticks.
    long PeakMemoryKiB() const;
    long CpuTicks() const;

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

}  // namespace mirelkan::testing
