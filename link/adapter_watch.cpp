/*
 * Keeps a set of the sysfs paths of matching devices and turns udev events into arrivals and
 * departures. The constructor starts the monitor first and then enumerates what is already
 * attached, filling the set without reporting it. ReadChanges later drains the queued events: an
 * add is judged by the device's attributes, a remove by whether its path is in the set.
 */
#include "link/adapter_watch.h"

#include <libudev.h>
#include <poll.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include "link/adapter_match.h"

namespace mirelkan {

namespace {

constexpr char UsbSubsystem[] = "usb";
constexpr char UsbDevice[] = "usb_device";

struct DeviceDeleter {
    void operator()(udev_device* device) const { udev_device_unref(device); }
};
using DeviceRef = std::unique_ptr<udev_device, DeviceDeleter>;

// Reports errno as the failed udev call left it, or out of memory when it is still 0; the
// constructor clears errno first so that an older error is not reported instead.
[[noreturn]] void Fail(const char* what) {
    throw std::system_error(errno != 0 ? errno : ENOMEM, std::generic_category(), what);
}

// A sysfs attribute read as a number; none when it is missing or is not one.
std::optional<unsigned int> Number(udev_device* device, const char* attribute, int base) {
    const char* text = udev_device_get_sysattr_value(device, attribute);
    if (text == nullptr) return std::nullopt;
    // At most 16 characters are looked at, and from_chars stops at the first one that is not a
    // digit of the base: in base 16, "0403" gives 0x0403, and text after the number is ignored.
    const char* end = text + strnlen(text, 16);
    unsigned int value = 0;
    const auto [stop, error] = std::from_chars(text, end, value, base);
    if (error != std::errc() || stop == text) return std::nullopt;
    return value;
}

// The device's ids, place and serial number as sysfs gives them; none when one is missing.
std::optional<UsbDeviceFacts> FactsOf(udev_device* device) {
    const auto vendor = Number(device, "idVendor", 16);
    const auto product = Number(device, "idProduct", 16);
    const auto bus = Number(device, "busnum", 10);
    const auto address = Number(device, "devnum", 10);
    // All four numbers are needed for matching, so callers skip a device that lacks one; a missing
    // serial number is kept as none.
    if (!vendor || !product || !bus || !address) return std::nullopt;
    UsbDeviceFacts facts{*vendor, *product, *bus, *address, std::nullopt};
    // A serial number is a USB string descriptor: at most 126 characters.
    if (const char* serial = udev_device_get_sysattr_value(device, "serial"))
        facts.serial = std::string(serial, strnlen(serial, 256));
    return facts;
}

}  // namespace

struct AdapterWatch::Udev {
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;

    // The monitor is released before the context it was made from. Either may still be null when
    // the constructor throws partway.
    ~Udev() {
        if (monitor != nullptr) udev_monitor_unref(monitor);
        if (context != nullptr) udev_unref(context);
    }
};

AdapterWatch::AdapterWatch(std::optional<DeviceDescription> device)
    : device_(std::move(device)), udev_(std::make_unique<Udev>()) {
    errno = 0;
    udev_->context = udev_new();
    if (udev_->context == nullptr) Fail("udev_new");
    udev_->monitor = udev_monitor_new_from_netlink(udev_->context, "udev");
    if (udev_->monitor == nullptr) Fail("udev_monitor_new_from_netlink");
    if (udev_monitor_filter_add_match_subsystem_devtype(udev_->monitor, UsbSubsystem, UsbDevice) <
            0 ||
        udev_monitor_enable_receiving(udev_->monitor) < 0)
        Fail("udev_monitor_enable_receiving");

    // Listening already, so that a device arriving meanwhile is not missed.
    udev_enumerate* present = udev_enumerate_new(udev_->context);
    if (present == nullptr) Fail("udev_enumerate_new");
    udev_enumerate_add_match_subsystem(present, UsbSubsystem);
    udev_enumerate_add_match_property(present, "DEVTYPE", UsbDevice);
    udev_enumerate_scan_devices(present);
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(present)) {
        const char* path = udev_list_entry_get_name(entry);
        const DeviceRef device(udev_device_new_from_syspath(udev_->context, path));
        // A device pulled out since the scan may no longer be found by its path, and is passed
        // over.
        if (!device) continue;
        const std::optional<UsbDeviceFacts> facts = FactsOf(device.get());
        if (facts && MayBeTheAdapter(device_, *facts)) attached_.insert(path);
    }
    udev_enumerate_unref(present);
}

AdapterWatch::~AdapterWatch() = default;

int AdapterWatch::FileDescriptor() const { return udev_monitor_get_fd(udev_->monitor); }

std::vector<AdapterChange> AdapterWatch::ReadChanges() {
    std::vector<AdapterChange> changes;
    pollfd waiting{FileDescriptor(), POLLIN, 0};
    // With a timeout of 0, poll only asks whether an event is ready, so the loop ends when the
    // socket is empty instead of blocking the owner's event loop.
    while (poll(&waiting, 1, 0) == 1 && (waiting.revents & POLLIN) != 0) {
        const DeviceRef device(udev_monitor_receive_device(udev_->monitor));
        // Nothing more to read for now; the owner hears of the rest when the socket is read again.
        if (!device) break;
        const char* action = udev_device_get_action(device.get());
        const char* path = udev_device_get_syspath(device.get());
        if (action == nullptr || path == nullptr) continue;
        if (std::strcmp(action, "add") == 0) {
            const std::optional<UsbDeviceFacts> facts = FactsOf(device.get());
            if (!facts || !MayBeTheAdapter(device_, *facts)) continue;
            attached_.insert(path);
            changes.push_back(AdapterChange::Arrived);
        } else if (std::strcmp(action, "remove") == 0 && attached_.erase(path) > 0) {
            // Reached only when erase removed a recorded path, so another device's removal, or a
            // second removal of the same path, adds no change.
            changes.push_back(AdapterChange::Left);
        }
    }
    return changes;
}

}  // namespace mirelkan
