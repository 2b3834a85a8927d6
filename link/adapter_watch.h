#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "link/device_description.h"

namespace mirelkan {

enum class AdapterChange { Arrived, Left };

// Watches udev for the adapter a port with this description drives arriving on the bus and
// leaving it, as a board does when it is plugged, pulled or reset. Nothing here waits: the owner
// watches FileDescriptor() in its own event loop and reads the changes when it is readable.
// Events come from udev once its rules have run, so an arrived device already has its access
// rights. Linux only.
class AdapterWatch {
public:
    // Throws std::system_error when udev's monitor cannot be made.
    explicit AdapterWatch(std::optional<DeviceDescription> device);
    ~AdapterWatch();
    AdapterWatch(const AdapterWatch&) = delete;
    AdapterWatch& operator=(const AdapterWatch&) = delete;

    // Readable while events wait.
    int FileDescriptor() const;
    // The changes among the events waiting, in order; other devices' events are dropped.
    std::vector<AdapterChange> ReadChanges();

private:
    struct Udev;

    std::optional<DeviceDescription> device_;
    std::unique_ptr<Udev> udev_;
    // The sysfs paths of the matching devices attached: a device that has left can no longer
    // be asked what it was.
    std::set<std::string> attached_;
};

}  // namespace mirelkan
