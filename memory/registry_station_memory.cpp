#include "memory/registry_station_memory.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "memory/slot_text.h"
#include "memory/store_error.h"

namespace mirelkan {

namespace {

const char* const WriterKeyPath = "Software\\Mirelkan";
// The registry resolves the trailing backslash to the same key.
const char* const ReaderKeyPath = "Software\\Mirelkan\\";

class OpenKey {
public:
    OpenKey() = default;
    ~OpenKey() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    HKEY* Receive() { return &key_; }
    HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

// The value's text, or nothing when the key or the value is not there.
std::optional<std::string> ReadValue(HKEY root, const std::string& name) {
    OpenKey key;
    if (RegOpenKeyExA(root, ReaderKeyPath, 0, KEY_READ, key.Receive()) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD size = 0;
    if (RegQueryValueExA(key.Get(), name.c_str(), nullptr, nullptr, nullptr, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    if (size == 0) return std::string();
    // The size read is the size queried: data that has grown in between does not fit and fails.
    std::vector<char> data(size);
    DWORD type = REG_NONE;
    if (RegQueryValueExA(key.Get(), name.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS)
        throw StoreError("Failed to get data for '" + name + "'");
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw StoreError("Invalid data type for '" + name + "'");
    return SlotText(std::string_view(data.data(), size));
}

}  // namespace

RegistryStationMemory::RegistryStationMemory(HKEY userRoot, HKEY machineRoot)
    : userRoot_(userRoot), machineRoot_(machineRoot) {}

RegistryStationMemory RegistryStationMemory::ForCurrentUser() {
    return RegistryStationMemory(HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE);
}

void RegistryStationMemory::SaveSlot(int slot, std::string_view text) const {
    SaveValue(std::to_string(slot), text);
}

std::string RegistryStationMemory::LoadSlot(int slot) const {
    return LoadValue(std::to_string(slot));
}

void RegistryStationMemory::SaveValue(std::string_view valueName, std::string_view text) const {
    const std::string name(valueName);
    // REG_SZ data is kept with its terminating NUL.
    const std::string data(text);
    const bool fits = data.size() < std::numeric_limits<DWORD>::max();
    OpenKey key;
    if (!fits ||
        RegCreateKeyExA(userRoot_, WriterKeyPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, key.Receive(), nullptr) != ERROR_SUCCESS ||
        RegSetValueExA(key.Get(), name.c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(data.c_str()),
                       static_cast<DWORD>(data.size() + 1)) != ERROR_SUCCESS)
        throw StoreError("Failed to set data for '" + name + "'");
}

std::string RegistryStationMemory::LoadValue(std::string_view valueName) const {
    const std::string name(valueName);
    if (auto text = ReadValue(userRoot_, name)) return *std::move(text);
    return ReadValue(machineRoot_, name).value_or(std::string());
}

}  // namespace mirelkan
