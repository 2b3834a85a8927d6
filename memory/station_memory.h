#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace mirelkan {

// Preset and last-frequency texts in numbered slots, each kept under the slot's decimal text in
// the key "Software\Mirelkan". Texts are kept exactly; each access opens and closes the key.
class StationMemory {
public:
    virtual ~StationMemory() = default;

    // Replaces the slot's text. Throws StoreError "Failed to set data for '<slot>'".
    virtual void SaveSlot(int slot, std::string_view text) const = 0;

    // The slot's text up to its first NUL; empty when the slot or the key was never written.
    // Throws StoreError "Invalid data type for '<slot>'" when the value holds something other
    // than text, and "Failed to get data for '<slot>'" when it cannot be read.
    virtual std::string LoadSlot(int slot) const = 0;

    // Settings kept beside the slots, each a value of its own name ("Night"), written and read as
    // a slot is, with the name in place of the slot's number in the messages.
    virtual void SaveValue(std::string_view name, std::string_view text) const = 0;
    virtual std::string LoadValue(std::string_view name) const = 0;
    // Station names, kept beside the slots in a subkey "Names" of the key, each value named by
    // its slot as the slots are; both ways a name is made a StationName.
    //
    // Replaces the slot's name; a name that is empty once made a StationName removes the value.
    // Throws StoreError "Failed to set data for 'Names/<slot>'" ('Names\<slot>' in the registry).
    virtual void SaveName(int slot, std::string_view name) const = 0;
    // The slot's name; empty when it has none. Throws as LoadSlot does, for 'Names/<slot>'.
    virtual std::string LoadName(int slot) const = 0;
};

// The store the program uses: the registry on Windows, files in the user's configuration
// directory elsewhere.
std::unique_ptr<StationMemory> StationMemoryForCurrentUser();

// Where that store keeps the slots, as a user would look for them: the folder of the files, or
// the registry key.
std::string StationMemoryLocationForCurrentUser();

}  // namespace mirelkan
