#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/usb/emulated_ft245.h"

typedef struct _UMockdevTestbed UMockdevTestbed;

namespace mirelkan::testing {

// A USB bus made with umockdev, on which FT245 chips are plugged and pulled. Every libusb in
// this process, and in children started with umockdev's preload and this environment, sees
// these chips and nothing else. Only one bus may exist at a time.
class EmulatedUsbBus {
public:
    // Throws when the process does not run under umockdev's preload: the real bus would then
    // answer, and a test must not pass or fail on whatever happens to be plugged in.
    EmulatedUsbBus();
    ~EmulatedUsbBus();
    EmulatedUsbBus(const EmulatedUsbBus&) = delete;
    EmulatedUsbBus& operator=(const EmulatedUsbBus&) = delete;

    // A new chip at the next free address, 0403:6001, plugged in. Without a serial number of
    // its own it gets one made from its address ("MKE001").
    EmulatedFt245& AddFt245(const std::string& serialNumber = {});
    // Pulls the chip: a handle still open fails with ENODEV, and libusb no longer lists it.
    void Unplug(EmulatedFt245& chip);
    // Plugs it back at the same address, in its power-on state.
    void Replug(EmulatedFt245& chip);

    // The chip's device node readable and not writable, as the kernel leaves it for a user whom
    // no udev rule lets in: libusb can list the chip but not open it, unless root's override of
    // file modes lets it (a test that needs the refusal runs its program without that override).
    void ShutOut(const EmulatedFt245& chip);

    // The chip at a device address, as libusb reports it; null when there is none.
    EmulatedFt245* ChipAt(int address) const;

private:
    struct Socket;
    void Plug(Socket& socket);

    UMockdevTestbed* testbed_;
    std::vector<std::unique_ptr<Socket>> sockets_;
};

}  // namespace mirelkan::testing
