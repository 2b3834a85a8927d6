#pragma once

#include <compare>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "memory/station_memory.h"

namespace mirelkan {

// The text a write replaces: a slot's, a setting's, or a slot's station name.
struct StoreEntry {
    enum class Kind { Slot, Value, Name };
    Kind kind;
    int slot = 0;
    std::string value;
    auto operator<=>(const StoreEntry&) const = default;
};

// A held entry's write that failed, with what it threw.
struct FailedWrite {
    StoreEntry entry;
    std::exception_ptr failure;
};

// A station memory whose writes can be held back, so that a burst of changes to the same texts
// ends in one write of each. While held, a write is kept here in place of the one held before it
// for the same entry, and reads see it; a write made while not held goes to the store at once and
// drops whatever was held for its entry, being the later of the two.
class HeldStationMemory final : public StationMemory {
public:
    explicit HeldStationMemory(const StationMemory& store) : store_(store) {}

    void Hold(bool held) { held_ = held; }
    bool WritesHeld() const { return !heldTexts_.empty(); }
    // The entries written while held since the last call, each once.
    std::vector<StoreEntry> TakeNewlyHeld();
    // Writes every held text once and holds none any more; an entry whose write fails is given
    // back with its failure, and the others are written all the same.
    std::vector<FailedWrite> WriteHeld();

    void SaveSlot(int slot, std::string_view text) const override;
    std::string LoadSlot(int slot) const override;
    void SaveValue(std::string_view name, std::string_view text) const override;
    std::string LoadValue(std::string_view name) const override;
    void SaveName(int slot, std::string_view name) const override;
    std::string LoadName(int slot) const override;

private:
    // Keeps the text held for the entry, or writes it through.
    void Save(StoreEntry entry, std::string text) const;
    void Write(const StoreEntry& entry, const std::string& text) const;
    const std::string* Held(const StoreEntry& entry) const;

    const StationMemory& store_;
    bool held_ = false;
    mutable std::map<StoreEntry, std::string> heldTexts_;
    mutable std::vector<StoreEntry> newlyHeld_;
};

}  // namespace mirelkan
