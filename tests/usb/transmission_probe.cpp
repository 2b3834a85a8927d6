// One transmission in a process of its own, for the descriptor checks: the emulated chip and
// GLib's threads live in the test process, so here the only descriptors that come and go are
// those of libftdi, libusb and the device node. Counts the adapters first, as the program does
// at start, then sends the word it is given and prints
//   delivery <0 delivered | 1 no adapter | 2 cut off>
//   microseconds <the transmission's time>
//   open <descriptor> <target>     for every descriptor the transmission left open.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "link/bitbang_link.h"
#include "link/ftdi_pin_port.h"

namespace {

std::map<std::string, std::string> OpenDescriptors() {
    std::map<std::string, std::string> open;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code closedMeanwhile;
        open[entry.path().filename()] = std::filesystem::read_symlink(entry, closedMeanwhile);
    }
    return open;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: transmission_probe CONTROL_WORD\n");
        return 2;
    }
    mirelkan::FtdiPinPort port;
    mirelkan::CountDevices(port);
    const auto before = OpenDescriptors();
    const auto start = std::chrono::steady_clock::now();
    const mirelkan::Delivery delivery = mirelkan::TransmitWord(port, argv[1]);
    const auto took = std::chrono::steady_clock::now() - start;
    std::printf("delivery %d\nmicroseconds %lld\n", static_cast<int>(delivery),
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
    // The listing's own descriptor is open while it is read, in both listings alike.
    for (const auto& [number, target] : OpenDescriptors()) {
        const auto was = before.find(number);
        if (was == before.end() || was->second != target)
            std::printf("open %s %s\n", number.c_str(), target.c_str());
    }
    return 0;
}
