/*
 * Stores texts as registry strings, opening a key for each access and closing it through OpenKey.
 * Slots are values named by their number and share SaveValue and LoadValue, which use the ANSI
 * functions and read the user root before the machine root. Station names take a path of their own
 * through the wide functions, below the user root only, converted between UTF-8 and UTF-16 and
 * passed through StationName both ways.
 */
#include "memory/registry_station_memory.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "memory/slot_text.h"
#include "memory/station_name.h"
#include "memory/store_error.h"

namespace mirelkan {

namespace {

const char* const WriterKeyPath = "Software\\Mirelkan";
// The registry resolves the trailing backslash to the same key.
const char* const ReaderKeyPath = "Software\\Mirelkan\\";
const wchar_t* const NamesKeyPath = L"Software\\Mirelkan\\Names";

// Closes its key at the end of the scope, also when a StoreError is thrown. It cannot be copied,
// as two owners would close the same handle. Receive is for one open call per object: a second key
// would overwrite the first without closing it.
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
    // Empty data is a text, not a missing value, so LoadValue does not go on to the machine root.
    if (size == 0) return std::string();
    // The size read is the size queried: data that has grown in between does not fit and fails.
    std::vector<char> data(size);
    DWORD type = REG_NONE;
    if (RegQueryValueExA(key.Get(), name.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS)
        throw StoreError("Failed to get data for '" + name + "'");
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw StoreError("Invalid data type for '" + name + "'");
    // The second query set size to the bytes actually read, so a value that has shrunk brings no
    // leftover buffer along. The stored NUL is cut here: "101.5" is kept as 6 bytes and comes back
    // as 5.
    return SlotText(std::string_view(data.data(), size));
}

std::wstring Utf16(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // One unit per byte is always enough: a three-byte character becomes one unit, a four-byte one
    // two. The resize then drops the units not used.
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size)));
    return wide;
}

// Unpaired surrogates come out as U+FFFD.
std::string Utf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // The first call only counts the bytes, the second fills them in. With the length given,
    // neither adds a NUL.
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), bytes, nullptr, nullptr);
    return narrow;
}

std::string NameLabel(const std::string& slot) { return "Names\\" + slot; }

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
    // Strictly less, to leave room for the NUL: the size passed below is data.size() + 1 and must
    // still fit a DWORD.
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
    // Only a missing value leads on to the machine root. An empty user value ends the search, and
    // so does one of the wrong type, by throwing.
    if (auto text = ReadValue(userRoot_, name)) return *std::move(text);
    return ReadValue(machineRoot_, name).value_or(std::string());
}

void RegistryStationMemory::SaveName(int slot, std::string_view name) const {
    const std::string slotName = std::to_string(slot);
    const StoreError failed("Failed to set data for '" + NameLabel(slotName) + "'");
    const std::wstring valueName = Utf16(slotName);
    const std::wstring text = Utf16(StationName(name));
    OpenKey key;
    if (text.empty()) {
        // Opened rather than created, so that clearing a name does not leave a new, empty key
        // behind.
        const LSTATUS opened =
            RegOpenKeyExW(userRoot_, NamesKeyPath, 0, KEY_SET_VALUE, key.Receive());
        if (opened == ERROR_FILE_NOT_FOUND) return;
        // An open that failed for another reason passes its code on to the check below and is
        // reported like a failed delete. A value already gone counts as removed.
        const LSTATUS deleted =
            opened == ERROR_SUCCESS ? RegDeleteValueW(key.Get(), valueName.c_str()) : opened;
        if (deleted != ERROR_SUCCESS && deleted != ERROR_FILE_NOT_FOUND) throw failed;
        return;
    }
    // The size is in bytes and includes the NUL: "Jazz" takes (4 + 1) * 2 = 10. StationName's
    // limit on characters keeps it far below what a DWORD holds.
    if (RegCreateKeyExW(userRoot_, NamesKeyPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, key.Receive(), nullptr) != ERROR_SUCCESS ||
        RegSetValueExW(key.Get(), valueName.c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) != ERROR_SUCCESS)
        throw failed;
}

std::string RegistryStationMemory::LoadName(int slot) const {
    const std::string label = NameLabel(std::to_string(slot));
    const std::wstring valueName = Utf16(std::to_string(slot));
    OpenKey key;
    if (RegOpenKeyExW(userRoot_, NamesKeyPath, 0, KEY_READ, key.Receive()) != ERROR_SUCCESS)
        return {};
    DWORD size = 0;
    if (RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, nullptr, nullptr, &size) !=
        ERROR_SUCCESS)
        return {};
    if (size == 0) return {};
    // The extra unit covers an odd byte count: 5 bytes get 5 / 2 + 1 = 3 units, or 6 bytes, so the
    // read never runs past the buffer.
    std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
    DWORD type = REG_NONE;
    if (RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS)
        throw StoreError("Failed to get data for '" + label + "'");
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw StoreError("Invalid data type for '" + label + "'");
    // Rounds down, so an odd last byte is left out.
    std::wstring_view text(data.data(), size / sizeof(wchar_t));
    // Without a NUL, find returns npos and the limit applies, which bounds the conversion to UTF-8
    // however long the value is.
    text = text.substr(0, std::min(text.find(L'\0'), SlotTextLimit));
    return StationName(Utf8(text));
}

}  // namespace mirelkan
