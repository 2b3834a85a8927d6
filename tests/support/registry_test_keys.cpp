/*
 * Prepares registry state for tests: a private key per TemporaryRegistryKey, and raw values, names
 * or a read-only DACL below a given root. The helpers that write open their key through CreateKey,
 * and Check turns a failing status into an exception.
 */
#include "tests/support/registry_test_keys.h"

#include <sddl.h>

#include <atomic>
#include <stdexcept>

namespace mirelkan::testing {

namespace {

const char* const MirelkanKey = "Software\\Mirelkan";
const char* const NamesKey = "Software\\Mirelkan\\Names";

void Check(LSTATUS status, const char* what) {
    if (status != ERROR_SUCCESS)
        throw std::runtime_error(std::string(what) + " failed with " + std::to_string(status));
}

// Opens the key when it exists and creates it, parents included, when it does not. The caller must
// close the handle.
HKEY CreateKey(HKEY root, const char* path) {
    HKEY key = nullptr;
    Check(RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
          "RegCreateKeyExA");
    return key;
}

}  // namespace

TemporaryRegistryKey::TemporaryRegistryKey() {
    static std::atomic<int> made = 0;
    // The process id separates test programs running at once, and the counter separates keys
    // within one process.
    path_ = "Software\\Mirelkan tests\\" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(made++);
    // Process ids are reused, so a run that ended early may have left a key of this name; the
    // result is ignored because usually there is none.
    RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
    key_ = CreateKey(HKEY_CURRENT_USER, path_.c_str());
}

TemporaryRegistryKey::~TemporaryRegistryKey() {
    RegCloseKey(key_);
    RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
}

void WriteRawValue(HKEY root, const char* name, DWORD type, std::string_view data) {
    HKEY key = CreateKey(root, MirelkanKey);
    const LSTATUS status =
        RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                       static_cast<DWORD>(data.size()));
    // The handle is closed before the check, since Check throws. The data goes in exactly as
    // given, with no terminating zero added.
    RegCloseKey(key);
    Check(status, "RegSetValueExA");
}

void WriteRawName(HKEY root, const char* name, DWORD type, std::string_view data) {
    HKEY key = CreateKey(root, NamesKey);
    const LSTATUS status =
        RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                       static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    Check(status, "RegSetValueExA");
}

// Write raw values before calling this: CreateKey asks for full access, which the new DACL no
// longer grants.
void DenyWriting(HKEY root) {
    HKEY key = CreateKey(root, MirelkanKey);
    // Protected DACL: everyone may read the key, change its DACL and delete it, nothing more.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(
            "D:P(A;;KRSDWD;;;WD)", SDDL_REVISION_1, &descriptor, nullptr)) {
        RegCloseKey(key);
        throw std::runtime_error("ConvertStringSecurityDescriptorToSecurityDescriptorA failed");
    }
    const LSTATUS status = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor);
    // The conversion allocates the descriptor, and the caller has to release it with LocalFree.
    LocalFree(descriptor);
    RegCloseKey(key);
    Check(status, "RegSetKeySecurity");
}

// The status is ignored, so a missing key is no error.
void DeleteMirelkanKey(HKEY root) { RegDeleteTreeA(root, MirelkanKey); }

void DeleteMirelkanKeys() {
    DeleteMirelkanKey(HKEY_CURRENT_USER);
    DeleteMirelkanKey(HKEY_LOCAL_MACHINE);
}

}  // namespace mirelkan::testing
