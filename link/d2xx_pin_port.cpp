/*
 * Drives the adapter through function pointers looked up in FTD2XX.DLL at run time. The
 * constructor keeps the library only when it loads and all seven functions are found; otherwise
 * library_ stays null, which Count and Open check for. The other calls use library_ and device_
 * without a check, so they belong between a successful Open and its Close.
 */
#include "link/d2xx_pin_port.h"

#include <windows.h>

namespace mirelkan {

namespace {

// The D2XX functions used, declared here from their documented signatures.
using FtStatus = ULONG;
using FtHandle = PVOID;
constexpr FtStatus FtOk = 0;
constexpr DWORD ListNumberOnly = 0x80000000;
constexpr ULONG PurgeTx = 2;
constexpr int FirstDevice = 0;

using ListDevicesFunction = FtStatus(WINAPI*)(PVOID, PVOID, DWORD);
using OpenFunction = FtStatus(WINAPI*)(int, FtHandle*);
using SetBitModeFunction = FtStatus(WINAPI*)(FtHandle, UCHAR, UCHAR);
using ResetDeviceFunction = FtStatus(WINAPI*)(FtHandle);
using PurgeFunction = FtStatus(WINAPI*)(FtHandle, ULONG);
using WriteFunction = FtStatus(WINAPI*)(FtHandle, LPVOID, DWORD, LPDWORD);
using CloseFunction = FtStatus(WINAPI*)(FtHandle);

template <typename Function>
bool Bind(HMODULE module, const char* name, Function& function) {
    // GetProcAddress answers null for a name the module does not export. Casting through void*
    // avoids the warning some compilers give for a direct cast between function pointer types.
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return function != nullptr;
}

}  // namespace

struct D2xxPinPort::Library {
    HMODULE module = nullptr;
    ListDevicesFunction listDevices = nullptr;
    OpenFunction open = nullptr;
    SetBitModeFunction setBitMode = nullptr;
    ResetDeviceFunction resetDevice = nullptr;
    PurgeFunction purge = nullptr;
    WriteFunction write = nullptr;
    CloseFunction close = nullptr;

    // Unloading the module makes the bound pointers invalid, so they are kept in the same object
    // and go with it.
    ~Library() {
        if (module != nullptr) FreeLibrary(module);
    }
    bool BindAll() {
        // Stops at the first function not found, leaving the later pointers null. The constructor
        // then drops the whole Library, so a partly bound one is never called.
        return Bind(module, "FT_ListDevices", listDevices) && Bind(module, "FT_Open", open) &&
               Bind(module, "FT_SetBitMode", setBitMode) &&
               Bind(module, "FT_ResetDevice", resetDevice) && Bind(module, "FT_Purge", purge) &&
               Bind(module, "FT_Write", write) && Bind(module, "FT_Close", close);
    }
};

D2xxPinPort::D2xxPinPort() {
    auto library = std::make_unique<Library>();
    // Beside the program or in the system's folders, never from the current directory.
    library->module = LoadLibraryExA("FTD2XX.DLL", nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (library->module != nullptr && library->BindAll()) library_ = std::move(library);
}

D2xxPinPort::~D2xxPinPort() = default;

std::uint32_t D2xxPinPort::Count() {
    if (!library_) return 0;
    // Stays 0 if the driver fails without storing a number.
    DWORD count = 0;
    library_->listDevices(&count, nullptr, ListNumberOnly);
    return count;
}

bool D2xxPinPort::Open() {
    if (!library_) return false;
    FtHandle handle = nullptr;
    if (library_->open(FirstDevice, &handle) != FtOk) return false;
    // Set only after the driver reports success, so a failed Open leaves device_ as it was.
    device_ = handle;
    return true;
}

bool D2xxPinPort::SetBitMode(std::uint8_t mask, std::uint8_t mode) {
    return library_->setBitMode(device_, mask, mode) == FtOk;
}

bool D2xxPinPort::Reset() { return library_->resetDevice(device_) == FtOk; }

bool D2xxPinPort::PurgeTransmit() { return library_->purge(device_, PurgeTx) == FtOk; }

// A write the driver calls done but that moved no byte did not set the pins either.
bool D2xxPinPort::Write(std::uint8_t pins) {
    DWORD written = 0;
    return library_->write(device_, &pins, 1, &written) == FtOk && written == 1;
}

void D2xxPinPort::Close() {
    library_->close(device_);
    device_ = nullptr;
}

}  // namespace mirelkan
