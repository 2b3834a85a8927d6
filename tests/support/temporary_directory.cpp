/*
 * Makes a new directory under the system's temporary path at construction and removes the tree at
 * destruction. Creating it and claiming its name are one step, so two tests cannot share one.
 */
#include "tests/support/temporary_directory.h"

#include <stdlib.h>
#ifdef _WIN32
#include <process.h>
#endif

#include <atomic>
#include <stdexcept>
#include <string>
#include <system_error>

namespace mirelkan::testing {

TemporaryDirectory::TemporaryDirectory() {
#ifdef _WIN32
    // No mkdtemp: a name of the process and a count, made or failed at once.
    static std::atomic<unsigned> made{0};
    for (;;) {
        path_ = std::filesystem::temp_directory_path() /
                ("mirelkan-test-" + std::to_string(::_getpid()) + "-" + std::to_string(made++));
        std::error_code error;
        // False without an error means the directory already exists, so the loop tries the next
        // number.
        if (std::filesystem::create_directory(path_, error)) return;
        if (error) throw std::runtime_error("no temporary directory: " + error.message());
    }
#else
    std::string pattern =
        (std::filesystem::temp_directory_path() / "mirelkan-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
#endif
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace mirelkan::testing
