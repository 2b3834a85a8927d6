// The tests' Windows programs run with the addresses Wine needs fixed left free: a loader heap
// placed at random can cover Windows' shared user data, and the program then ends before its first
// line, with no output.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace mirelkan {
namespace {

// Linux's personality flag of a process whose address space is not randomized.
constexpr unsigned long AddrNoRandomize = 0x0040000;

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return text;
}

std::string ProgramName() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return Lowered(std::filesystem::path(path).filename().string());
}

TEST(WineProcesses, RunWithoutAddressRandomization) {
    // Drive Z: is the Linux root. The Linux processes of this program (this one, and any run beside
    // it) are found by the first argument of their command line, the program's path as it was
    // started, Linux's or Windows' form; /proc/self would be the Wine server's, which opens the
    // files.
    const std::string program = ProgramName();
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator("Z:\\proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; }))
            continue;
        std::ifstream commandLine(entry.path() / "cmdline", std::ios::binary);
        std::string first;
        if (!std::getline(commandLine, first, '\0') ||
            Lowered(first.substr(first.find_last_of("/\\") + 1)) != program)
            continue;
        std::ifstream personality(entry.path() / "personality");
        std::string flags;
        if (!(personality >> flags)) continue;  // ended meanwhile
        ++found;
        EXPECT_NE(std::strtoul(flags.c_str(), nullptr, 16) & AddrNoRandomize, 0u)
            << "process " << pid << " (" << first << "), personality " << flags;
    }
    EXPECT_GT(found, 0) << "no Linux process of " << program;
}

}  // namespace
}  // namespace mirelkan
