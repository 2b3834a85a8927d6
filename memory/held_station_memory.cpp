/*
 * Keeps saved texts in memory while saves are held and passes them straight to the store
 * otherwise. The Save methods turn their arguments into a StoreEntry, and Save either keeps the
 * text in heldTexts_ or calls Write; the Load methods ask Held before the store. Hold(false) only
 * changes where later saves go: texts held by then stay until WriteHeld or a later save of the
 * same entry.
 */
#include "memory/held_station_memory.h"

#include <algorithm>

#include "memory/slot_text.h"
#include "memory/station_name.h"

namespace mirelkan {

namespace {

StoreEntry SlotEntry(int slot) { return {StoreEntry::Kind::Slot, slot, {}}; }
StoreEntry ValueEntry(std::string_view name) {
    return {StoreEntry::Kind::Value, 0, std::string(name)};
}
StoreEntry NameEntry(int slot) { return {StoreEntry::Kind::Name, slot, {}}; }

}  // namespace

std::vector<StoreEntry> HeldStationMemory::TakeNewlyHeld() { return std::exchange(newlyHeld_, {}); }

std::vector<FailedWrite> HeldStationMemory::WriteHeld() {
    std::vector<FailedWrite> failed;
    // The map is emptied before the first write, so a text whose write fails is held no more and
    // loads read the store again.
    for (const auto& [entry, text] : std::exchange(heldTexts_, {})) {
        try {
            Write(entry, text);
        } catch (...) {
            failed.push_back({entry, std::current_exception()});
        }
    }
    return failed;
}

void HeldStationMemory::Save(StoreEntry entry, std::string text) const {
    if (!held_) {
        // Dropped before the write, so that loads stop showing the older held text even when the
        // write throws.
        heldTexts_.erase(entry);
        Write(entry, text);
        return;
    }
    const auto [place, added] = heldTexts_.insert_or_assign(entry, std::move(text));
    // Slot 3 saved as "a" and then "b" is listed once, with only "b" held.
    if (std::find(newlyHeld_.begin(), newlyHeld_.end(), entry) == newlyHeld_.end())
        newlyHeld_.push_back(place->first);
}

void HeldStationMemory::Write(const StoreEntry& entry, const std::string& text) const {
    switch (entry.kind) {
        case StoreEntry::Kind::Slot:
            return store_.SaveSlot(entry.slot, text);
        case StoreEntry::Kind::Value:
            return store_.SaveValue(entry.value, text);
        case StoreEntry::Kind::Name:
            return store_.SaveName(entry.slot, text);
    }
}

const std::string* HeldStationMemory::Held(const StoreEntry& entry) const {
    const auto place = heldTexts_.find(entry);
    return place == heldTexts_.end() ? nullptr : &place->second;
}

void HeldStationMemory::SaveSlot(int slot, std::string_view text) const {
    Save(SlotEntry(slot), std::string(text));
}

std::string HeldStationMemory::LoadSlot(int slot) const {
    const std::string* held = Held(SlotEntry(slot));
    return held ? SlotText(*held) : store_.LoadSlot(slot);
}

void HeldStationMemory::SaveValue(std::string_view name, std::string_view text) const {
    Save(ValueEntry(name), std::string(text));
}

std::string HeldStationMemory::LoadValue(std::string_view name) const {
    const std::string* held = Held(ValueEntry(name));
    return held ? SlotText(*held) : store_.LoadValue(name);
}

// Held as the store keeps it, which bounds what a held name takes whatever was asked.
void HeldStationMemory::SaveName(int slot, std::string_view name) const {
    Save(NameEntry(slot), StationName(name));
}

std::string HeldStationMemory::LoadName(int slot) const {
    const std::string* held = Held(NameEntry(slot));
    // A held empty name is returned as empty, hiding the store's name until WriteHeld removes it.
    return held ? *held : store_.LoadName(slot);
}

}  // namespace mirelkan
