#include "tests/usb/emulated_usb_bus.h"

#include <umockdev.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace mirelkan::testing {

namespace {

// Device 0403:6001 bcdDevice 0600 (an FT245R/FT232R), one configuration with interface 0
// (vendor class) holding bulk endpoints 0x81 IN and 0x02 OUT of 64 bytes.
constexpr const char* Ft245Descriptors =
    "120100020000000803040160000601020301"
    "09022000010100A02D"
    "0904000002FFFFFF02"
    "07058102400000"
    "07050202400000";

// Every line is needed: without the node libusb cannot open the chip, without DEVTYPE and
// DEVNAME it does not list it, and without bConfigurationValue libftdi's open fails; a udev
// monitor reads the ids and the serial number as the kernel gives them in sysfs. Attribute
// values end in a newline, as sysfs gives them.
std::string DeviceRecord(const std::string& sysPath, const std::string& deviceNode, int address,
                         const std::string& serialNumber) {
    const std::string devnum = std::to_string(address);
    return "P: " + sysPath + "\n" + "N: " + deviceNode + "\n" +
           "E: SUBSYSTEM=usb\n"
           "E: DEVTYPE=usb_device\n"
           "E: DEVNAME=/dev/" +
           deviceNode + "\n" +
           "A: busnum=1\\n\n"
           "A: devnum=" +
           devnum + "\\n\n" +
           "A: speed=12\\n\n"
           "A: bConfigurationValue=1\\n\n"
           "A: idVendor=0403\\n\n"
           "A: idProduct=6001\\n\n"
           "A: serial=" +
           serialNumber + "\\n\n" + "H: descriptors=" + Ft245Descriptors + "\n";
}

// The node usbdevfs gives a device on bus 1, as bus/usb/001/007.
std::string DeviceNode(int address) {
    char node[32];
    std::snprintf(node, sizeof node, "bus/usb/001/%03d", address);
    return node;
}

void ThrowIf(GError* error, const std::string& what) {
    if (error == nullptr) return;
    const std::string message = what + ": " + error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

gboolean OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer chip) {
    static_cast<EmulatedFt245*>(chip)->HandleIoctl(client);
    return TRUE;
}

}  // namespace

struct EmulatedUsbBus::Socket {
    Socket(int address, const std::string& serialNumber)
        : chip(address, serialNumber),
          sysPath("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-" + std::to_string(address)),
          deviceNode(DeviceNode(address)) {}

    EmulatedFt245 chip;
    const std::string sysPath;
    const std::string deviceNode;
    UMockdevIoctlBase* handler = nullptr;  // while plugged
};

EmulatedUsbBus::EmulatedUsbBus() : testbed_(umockdev_testbed_new()) {
    // Asked only now: the answer is fixed at the first call, and needs the testbed.
    if (!umockdev_in_mock_environment()) {
        g_object_unref(testbed_);
        throw std::runtime_error(
            "umockdev's preload library is not active in this process, so libusb would reach "
            "the real USB bus: install the package umockdev (libumockdev-preload.so.0) and run "
            "the test directly or under umockdev-wrapper");
    }
}

EmulatedUsbBus::~EmulatedUsbBus() {
    for (auto& socket : sockets_)
        if (socket->handler != nullptr) Unplug(socket->chip);
    g_object_unref(testbed_);
}

EmulatedFt245& EmulatedUsbBus::AddFt245(const std::string& serialNumber) {
    const int address = static_cast<int>(sockets_.size()) + 1;
    char madeUp[16];
    std::snprintf(madeUp, sizeof madeUp, "MKE%03d", address);
    auto socket = std::make_unique<Socket>(
        address, serialNumber.empty() ? std::string(madeUp) : serialNumber);
    Plug(*socket);
    sockets_.push_back(std::move(socket));
    return sockets_.back()->chip;
}

void EmulatedUsbBus::Unplug(EmulatedFt245& chip) {
    Socket& socket = *sockets_.at(chip.Address() - 1);
    if (socket.handler == nullptr) return;
    chip.Disconnect();
    // The uevent reaches libusb contexts that are already running; the removal takes the
    // device out of sysfs and /dev for every context made after it.
    umockdev_testbed_uevent(testbed_, socket.sysPath.c_str(), "remove");
    GError* error = nullptr;
    umockdev_testbed_detach_ioctl(testbed_, ("/dev/" + socket.deviceNode).c_str(), &error);
    if (error != nullptr) g_error_free(error);
    umockdev_testbed_remove_device(testbed_, socket.sysPath.c_str());
    g_object_unref(socket.handler);
    socket.handler = nullptr;
}

void EmulatedUsbBus::Replug(EmulatedFt245& chip) {
    Socket& socket = *sockets_.at(chip.Address() - 1);
    if (socket.handler != nullptr) return;
    chip.Reconnect();
    Plug(socket);
}

void EmulatedUsbBus::ShutOut(const EmulatedFt245& chip) {
    const Socket& socket = *sockets_.at(chip.Address() - 1);
    gchar* root = umockdev_testbed_get_root_dir(testbed_);
    const std::filesystem::path node = std::filesystem::path(root) / "dev" / socket.deviceNode;
    g_free(root);
    std::filesystem::permissions(node, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
}

EmulatedFt245* EmulatedUsbBus::ChipAt(int address) const {
    if (address < 1 || address > static_cast<int>(sockets_.size())) return nullptr;
    return &sockets_[address - 1]->chip;
}

void EmulatedUsbBus::Plug(Socket& socket) {
    GError* error = nullptr;
    const std::string record = DeviceRecord(socket.sysPath.substr(4), socket.deviceNode,
                                            socket.chip.Address(), socket.chip.SerialNumber());
    umockdev_testbed_add_from_string(testbed_, record.c_str(), &error);
    ThrowIf(error, "adding an FT245 to the testbed");

    UMockdevIoctlBase* handler = umockdev_ioctl_base_new();
    g_signal_connect(handler, "handle-ioctl", G_CALLBACK(OnIoctl), &socket.chip);
    umockdev_testbed_attach_ioctl(testbed_, ("/dev/" + socket.deviceNode).c_str(), handler, &error);
    if (error != nullptr) g_object_unref(handler);
    ThrowIf(error, "attaching the FT245's ioctl handler");
    socket.handler = handler;
    umockdev_testbed_uevent(testbed_, socket.sysPath.c_str(), "add");
}

}  // namespace mirelkan::testing
