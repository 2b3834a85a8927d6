#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temporary_directory.h"

namespace mirelkan::testing {

// Generous: programs start Qt, and under the sanitizers everything is slower.
inline constexpr std::chrono::seconds Patience{30};

// Polls until the condition holds; false when patience ran out first.
bool WaitFor(const std::function<bool()>& condition);

// A child process with this process's environment plus some variables of its own: it inherits
// umockdev's preload and the testbed's directory, and so sees the emulated bus. Its standard
// output and error are kept in files. Killed at destruction if still running.
class ChildProgram {
public:
    ChildProgram(const std::string& path, const std::map<std::string, std::string>& variables,
                 const std::vector<std::string>& arguments = {});
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Started() const { return pid_ > 0; }
    bool Running();
    void Signal(int signal) const;
    // The wait status once the program has ended.
    std::optional<int> Status() const { return status_; }
    // Waits for the end; the exit status, or nothing when it did not end in time or was killed.
    std::optional<int> ExitStatus();

    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryDirectory outputs_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// What a program that ends by itself did: its exit status (none when it did not end in time or
// was killed) and what it wrote.
struct Finished {
    std::optional<int> exitStatus;
    std::string output;
    std::string errors;
};

Finished RunToEnd(const std::string& path, const std::map<std::string, std::string>& variables,
                  const std::vector<std::string>& arguments);

}  // namespace mirelkan::testing
