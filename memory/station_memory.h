#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mirelkan {

// Preset and last-frequency texts, one file per slot named by the slot in decimal, under the key
// directory "Software/Mirelkan" of the store's root. Texts are kept exactly, with no newline.
class StationMemory {
public:
    // root: the store's root directory; the key directory lies below it.
    explicit StationMemory(std::filesystem::path root);

    // The store the program uses: $XDG_CONFIG_HOME/mirelkan, by default ~/.config/mirelkan.
    static StationMemory ForCurrentUser();

    const std::filesystem::path& KeyDirectory() const { return keyDirectory_; }

    // Replaces the slot's text atomically: a crash at any instant leaves the old or the new text.
    // Removes the temporary files of the slot that writers killed earlier left behind.
    // Throws StoreError "Failed to set data for '<slot>'".
    void SaveSlot(int slot, std::string_view text) const;

    // The slot's text up to its first NUL; empty when the slot or the key was never written. At
    // most SlotTextLimit + 1 bytes are read: a longer text comes back cut (see SlotText).
    // Throws StoreError "Invalid data type for '<slot>'" when the value is not a regular file.
    std::string LoadSlot(int slot) const;

private:
    std::filesystem::path keyDirectory_;
};

}  // namespace mirelkan
