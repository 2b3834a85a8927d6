#pragma once

#include <filesystem>

#include "memory/known_texts.h"
#include "memory/station_memory.h"

namespace mirelkan {

// Station memory in files: one file per slot, named by the slot in decimal, under the key
// directory "Software/Mirelkan" of the store's root. Texts are kept exactly, with no newline.
class FileStationMemory final : public StationMemory {
public:
    // root: the store's root directory; the key directory lies below it.
    explicit FileStationMemory(std::filesystem::path root);

    // The store for this user: $XDG_CONFIG_HOME/mirelkan, by default ~/.config/mirelkan.
    static FileStationMemory ForCurrentUser();

    const std::filesystem::path& KeyDirectory() const { return keyDirectory_; }

    // Replaces the slot's text atomically: a crash at any instant leaves the old or the new text.
    // A text the slot holds already is not written again.
    void SaveSlot(int slot, std::string_view text) const override;

    // Throws "Invalid data type for '<slot>'" when the value is not a regular file.
    std::string LoadSlot(int slot) const override;

    // A file of that name beside the slot files.
    void SaveValue(std::string_view name, std::string_view text) const override;
    std::string LoadValue(std::string_view name) const override;
    // Files in the directory "Names" beside the slots' files.
    void SaveName(int slot, std::string_view name) const override;
    std::string LoadName(int slot) const override;

private:
    std::filesystem::path keyDirectory_;
    mutable KnownTexts known_;
};

}  // namespace mirelkan
