#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace mirelkan::testing {

// A fresh key of this process's own below HKEY_CURRENT_USER, deleted with everything below it;
// a root for a registry store under test.
class TemporaryRegistryKey {
public:
    TemporaryRegistryKey();
    ~TemporaryRegistryKey();
    TemporaryRegistryKey(const TemporaryRegistryKey&) = delete;
    TemporaryRegistryKey& operator=(const TemporaryRegistryKey&) = delete;

    HKEY Get() const { return key_; }

private:
    std::string path_;
    HKEY key_ = nullptr;
};

// Writes data of any type, as another program might, into the value of root\Software\Mirelkan.
void WriteRawValue(HKEY root, const char* name, DWORD type, std::string_view data);

// The same for a name's value, in root\Software\Mirelkan\Names.
void WriteRawName(HKEY root, const char* name, DWORD type, std::string_view data);

// Gives root\Software\Mirelkan, created when missing, a DACL that lets everybody read it but
// nobody write it.
void DenyWriting(HKEY root);

// Deletes root\Software\Mirelkan with everything in it, if it is there.
void DeleteMirelkanKey(HKEY root);

// The same below HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE: a test's start with no stored state.
void DeleteMirelkanKeys();

}  // namespace mirelkan::testing
