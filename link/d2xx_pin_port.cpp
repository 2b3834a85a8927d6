/*
 * Drives the adapter through FTD2XX.DLL, loaded at run time, so the program starts without it. The
 * constructor binds the functions or leaves library_ null; Count and Open check for that, while
 * the other calls count on an Open that succeeded. Each failing status passes through Succeeded,
 * which turns it into the text in failureReason_.
 */
#include "link/d2xx_pin_port.h"

#include <windows.h>

#include <array>

namespace mirelkan {

namespace {

// The D2XX functions used, declared here from their documented signatures.
using FtStatus = ULONG;
using FtHandle = PVOID;
constexpr FtStatus FtOk = 0;
constexpr DWORD ListNumberOnly = 0x80000000;
constexpr ULONG PurgeTx = 2;
// Open takes the device at index 0, however many Count finds.
constexpr int FirstDevice = 0;

using ListDevicesFunction = FtStatus(WINAPI*)(PVOID, PVOID, DWORD);
using OpenFunction = FtStatus(WINAPI*)(int, FtHandle*);
using SetBitModeFunction = FtStatus(WINAPI*)(FtHandle, UCHAR, UCHAR);
using ResetDeviceFunction = FtStatus(WINAPI*)(FtHandle);
using PurgeFunction = FtStatus(WINAPI*)(FtHandle, ULONG);
using WriteFunction = FtStatus(WINAPI*)(FtHandle, LPVOID, DWORD, LPDWORD);
using CloseFunction = FtStatus(WINAPI*)(FtHandle);

// The driver's statuses by their documented names, FT_OK being 0.
constexpr std::array<const char*, 20> StatusNames = {
    "FT_OK",
    "FT_INVALID_HANDLE",
    "FT_DEVICE_NOT_FOUND",
    "FT_DEVICE_NOT_OPENED",
    "FT_IO_ERROR",
    "FT_INSUFFICIENT_RESOURCES",
    "FT_INVALID_PARAMETER",
    "FT_INVALID_BAUD_RATE",
    "FT_DEVICE_NOT_OPENED_FOR_ERASE",
    "FT_DEVICE_NOT_OPENED_FOR_WRITE",
    "FT_FAILED_TO_WRITE_DEVICE",
    "FT_EEPROM_READ_FAILED",
    "FT_EEPROM_WRITE_FAILED",
    "FT_EEPROM_ERASE_FAILED",
    "FT_EEPROM_NOT_PRESENT",
    "FT_EEPROM_NOT_PROGRAMMED",
    "FT_INVALID_ARGS",
    "FT_NOT_SUPPORTED",
    "FT_OTHER_ERROR",
    "FT_DEVICE_LIST_NOT_READY",
};

// "FT_Open: FT_DEVICE_NOT_OPENED (3)".
std::string StatusReason(const char* function, FtStatus status) {
    std::string reason = std::string(function) + ": ";
    // The status is the index into the names; one of 20 or more has none here and reads like
    // "FT_Open: status (25)".
    if (status < StatusNames.size())
        reason += StatusNames[status];
    else
        reason += "status";
    return reason + " (" + std::to_string(status) + ")";
}

// Without the library there is no adapter; the reason says why.
constexpr const char* NoLibraryReason = "FTD2XX.DLL could not be loaded";

// Looks up one exported function and stores it in the pointer given, whose type sets the cast. The
// name is all that is checked: a wrong signature in the aliases above would still bind.
template <typename Function>
bool Bind(HMODULE module, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return function != nullptr;
}

}  // namespace

// Owns the loaded module and the functions found in it. The pointers hold only as long as the
// module stays loaded, so both live and go together.
struct D2xxPinPort::Library {
    HMODULE module = nullptr;
    ListDevicesFunction listDevices = nullptr;
    OpenFunction open = nullptr;
    SetBitModeFunction setBitMode = nullptr;
    ResetDeviceFunction resetDevice = nullptr;
    PurgeFunction purge = nullptr;
    WriteFunction write = nullptr;
    CloseFunction close = nullptr;

    ~Library() {
        // Null when the load failed, and then there is nothing to free.
        if (module != nullptr) FreeLibrary(module);
    }
    // Stops at the first name the library lacks, leaving the later pointers null, so the result
    // must be checked before any of them is called.
    bool BindAll() {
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
    // Moved into place only when complete, so a non-null library_ means that every pointer can be
    // called. Otherwise the local owner frees the module as the constructor ends.
    if (library->module != nullptr && library->BindAll()) library_ = std::move(library);
}

// Defined here, where Library is complete, as its owner needs in order to delete it.
D2xxPinPort::~D2xxPinPort() = default;

// Records a reason on failure but does not clear one on success: an earlier reason lasts until the
// next Count or Open, or until a later failure replaces it.
bool D2xxPinPort::Succeeded(const char* function, unsigned long status) {
    if (status != FtOk) failureReason_ = StatusReason(function, status);
    return status == FtOk;
}

std::uint32_t D2xxPinPort::Count() {
    failureReason_.clear();
    if (!library_) {
        failureReason_ = NoLibraryReason;
        return 0;
    }
    // Starts at 0, which is what the caller gets if the failing call writes nothing.
    DWORD count = 0;
    // The count is used whether or not the call succeeded; a failure leaves its reason.
    Succeeded("FT_ListDevices", library_->listDevices(&count, nullptr, ListNumberOnly));
    return count;
}

bool D2xxPinPort::Open() {
    failureReason_.clear();
    if (!library_) {
        failureReason_ = NoLibraryReason;
        return false;
    }
    FtHandle handle = nullptr;
    if (!Succeeded("FT_Open", library_->open(FirstDevice, &handle))) return false;
    // Set only after a successful open, so a failed one never stores its handle.
    device_ = handle;
    return true;
}

bool D2xxPinPort::SetBitMode(std::uint8_t mask, std::uint8_t mode) {
    return Succeeded("FT_SetBitMode", library_->setBitMode(device_, mask, mode));
}

bool D2xxPinPort::Reset() { return Succeeded("FT_ResetDevice", library_->resetDevice(device_)); }

bool D2xxPinPort::PurgeTransmit() {
    return Succeeded("FT_Purge", library_->purge(device_, PurgeTx));
}

// A write the driver calls done but that moved no byte did not set the pins either.
bool D2xxPinPort::Write(std::uint8_t pins) {
    // Starts at 0, so a call that reports success without setting it counts as no byte written.
    DWORD written = 0;
    if (!Succeeded("FT_Write", library_->write(device_, &pins, 1, &written))) return false;
    if (written == 1) return true;
    failureReason_ = "FT_Write: no byte written";
    return false;
}

void D2xxPinPort::Close() {
    // The status is not passed to Succeeded, so the reason a failed write left can still be read
    // after closing.
    library_->close(device_);
    device_ = nullptr;
}

}  // namespace mirelkan
