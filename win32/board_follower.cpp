#include "win32/board_follower.h"

#include <dbt.h>

#include <cstddef>
#include <string_view>
#include <system_error>

#include "link/adapter_match.h"
#include "win32/console_output.h"
#include "win32/usb_device_name.h"

namespace mirelkan::win32 {

namespace {

// The device interface class of every USB device, declared here: MinGW's headers define it only
// for a program that instantiates its GUIDs.
constexpr GUID UsbDeviceInterface{
    0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};

// The interface name a device's message carries, read within the size the message gives.
std::wstring_view InterfaceName(const DEV_BROADCAST_HDR& header) {
    constexpr std::size_t nameAt = offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name);
    if (header.dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE || header.dbch_size <= nameAt)
        return {};
    const auto& device = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W&>(header);
    const std::wstring_view name(device.dbcc_name, (header.dbch_size - nameAt) / sizeof(wchar_t));
    return name.substr(0, name.find(L'\0'));
}

bool IsTheAdapter(LPARAM data) {
    if (data == 0) return false;
    const std::optional<UsbDeviceFacts> device =
        UsbDeviceNamed(InterfaceName(*reinterpret_cast<const DEV_BROADCAST_HDR*>(data)));
    return device && MayBeTheAdapter(std::nullopt, *device);
}

}  // namespace

BoardFollower::BoardFollower(Radio& radio, HWND window) : radio_(radio), window_(window) {
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = UsbDeviceInterface;
    notification_ = RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    if (notification_ == nullptr)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "USB devices cannot be watched");
}

BoardFollower::~BoardFollower() {
    KillTimer(window_, SettlingTimer);
    UnregisterDeviceNotification(notification_);
}

void BoardFollower::DeviceChanged(WPARAM event, LPARAM data) {
    if ((event == DBT_DEVICEARRIVAL || event == DBT_DEVICEREMOVECOMPLETE) && IsTheAdapter(data))
        Settle(event == DBT_DEVICEARRIVAL);
}

void BoardFollower::PowerChanged(WPARAM event) {
    // The board may have lost power without leaving the bus, and may still be coming back.
    if (event == PBT_APMRESUMEAUTOMATIC || event == PBT_APMRESUMESUSPEND) Settle(true);
}

void BoardFollower::Settle(bool arrived) {
    settling_.Changed(arrived);
    // Setting the timer again starts its wait afresh.
    SetTimer(window_, SettlingTimer, static_cast<UINT>(front::QuietBus.count()), nullptr);
}

void BoardFollower::Settled() {
    KillTimer(window_, SettlingTimer);
    if (const std::optional<std::string> failure = settling_.Settled(radio_))
        Print(Stream::Error, *failure);
}

}  // namespace mirelkan::win32
