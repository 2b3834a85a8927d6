// A stand-in for the chip maker's FTD2XX.DLL, for the tests. It logs every call with its
// arguments, one line a call, to the file named by MIRELKAN_FTD2XX_LOG, and behaves as a driver
// with as many adapters attached as the file named by MIRELKAN_FTD2XX_DEVICES says at each call
// (1 when unset), so that a test can plug and pull them under a running program.
// MIRELKAN_FTD2XX_OPEN_STATUS, when
// set, is the status FT_Open fails with although an adapter is attached; MIRELKAN_FTD2XX_STATUS
// the status every other call returns, having done its work all the same.
// MIRELKAN_FTD2XX_FAILING_WRITE, when set to n, makes the nth FT_Write after each FT_Open fail with
// FT_IO_ERROR, moving nothing, as on a board pulled out at that byte; its line ends in " failed".
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using FtStatus = ULONG;
using FtHandle = PVOID;
constexpr FtStatus FtOk = 0;
constexpr FtStatus FtDeviceNotFound = 2;
constexpr FtStatus FtIoError = 4;

// Writes since the last FT_Open.
unsigned long writesSinceOpen = 0;

// The handle of the one adapter this driver opens; logged as "H".
FtHandle const StandInHandle = reinterpret_cast<FtHandle>(0xF245);

std::string Environment(const char* name) {
    char value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

unsigned long EnvironmentNumber(const char* name, unsigned long otherwise) {
    const std::string text = Environment(name);
    return text.empty() ? otherwise : std::strtoul(text.c_str(), nullptr, 0);
}

std::string Pointer(const void* pointer) { return pointer == nullptr ? "NULL" : "ptr"; }

std::string Handle(FtHandle handle) {
    if (handle == StandInHandle) return "H";
    char text[32];
    std::snprintf(text, sizeof text, "%p", handle);
    return text;
}

std::string Hex(unsigned long value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*lx", digits, value);
    return text;
}

unsigned long AttachedDevices() {
    const std::string path = Environment("MIRELKAN_FTD2XX_DEVICES");
    if (path.empty()) return 1;
    unsigned long devices = 0;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        if (std::fscanf(file, "%lu", &devices) != 1) devices = 0;
        std::fclose(file);
    }
    return devices;
}

FtStatus OtherStatus() { return EnvironmentNumber("MIRELKAN_FTD2XX_STATUS", FtOk); }

void Log(const std::string& call) {
    const std::string path = Environment("MIRELKAN_FTD2XX_LOG");
    if (path.empty()) return;
    if (FILE* log = std::fopen(path.c_str(), "ab")) {
        std::fprintf(log, "%s\n", call.c_str());
        std::fclose(log);
    }
}

}  // namespace

extern "C" {

FtStatus WINAPI FT_ListDevices(PVOID count, PVOID secondArgument, DWORD flags) {
    Log("FT_ListDevices(" + Pointer(count) + ", " + Pointer(secondArgument) + ", " + Hex(flags, 8) +
        ")");
    if (count != nullptr) *static_cast<DWORD*>(count) = AttachedDevices();
    return OtherStatus();
}

FtStatus WINAPI FT_Open(int device, FtHandle* handle) {
    Log("FT_Open(" + std::to_string(device) + ", " + Pointer(handle) + ")");
    if (device < 0 || static_cast<unsigned long>(device) >= AttachedDevices())
        return FtDeviceNotFound;
    if (const FtStatus status = EnvironmentNumber("MIRELKAN_FTD2XX_OPEN_STATUS", FtOk);
        status != FtOk)
        return status;
    *handle = StandInHandle;
    writesSinceOpen = 0;
    return FtOk;
}

FtStatus WINAPI FT_SetBitMode(FtHandle handle, UCHAR mask, UCHAR mode) {
    Log("FT_SetBitMode(" + Handle(handle) + ", " + Hex(mask, 2) + ", " + Hex(mode, 2) + ")");
    return OtherStatus();
}

FtStatus WINAPI FT_ResetDevice(FtHandle handle) {
    Log("FT_ResetDevice(" + Handle(handle) + ")");
    return OtherStatus();
}

FtStatus WINAPI FT_Purge(FtHandle handle, ULONG mask) {
    Log("FT_Purge(" + Handle(handle) + ", " + std::to_string(mask) + ")");
    return OtherStatus();
}

FtStatus WINAPI FT_Write(FtHandle handle, LPVOID buffer, DWORD length, LPDWORD written) {
    std::string bytes;
    for (DWORD i = 0; buffer != nullptr && i < length; ++i)
        bytes += (i == 0 ? "" : " ") + Hex(static_cast<const unsigned char*>(buffer)[i], 2);
    const std::string call = "FT_Write(" + Handle(handle) + ", {" + bytes + "}, " +
                             std::to_string(length) + ", " + Pointer(written) + ")";
    if (++writesSinceOpen == EnvironmentNumber("MIRELKAN_FTD2XX_FAILING_WRITE", 0)) {
        Log(call + " failed");
        if (written != nullptr) *written = 0;
        return FtIoError;
    }
    Log(call);
    if (written != nullptr) *written = length;
    return OtherStatus();
}

FtStatus WINAPI FT_Close(FtHandle handle) {
    Log("FT_Close(" + Handle(handle) + ")");
    return OtherStatus();
}

}  // extern "C"
