#include "memory/held_station_memory.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "memory/store_error.h"
#include "tests/support/temporary_station_memory.h"

namespace mirelkan {
namespace {

// The platform's own store, counting the writes that reach it.
class CountedStore final : public StationMemory {
public:
    explicit CountedStore(const StationMemory& store) : store_(store) {}
    mutable std::map<std::string, int> writes;

    void SaveSlot(int slot, std::string_view text) const override {
        ++writes["slot " + std::to_string(slot)];
        store_.SaveSlot(slot, text);
    }
    std::string LoadSlot(int slot) const override { return store_.LoadSlot(slot); }
    void SaveValue(std::string_view name, std::string_view text) const override {
        ++writes["value " + std::string(name)];
        store_.SaveValue(name, text);
    }
    std::string LoadValue(std::string_view name) const override { return store_.LoadValue(name); }
    void SaveName(int slot, std::string_view name) const override {
        ++writes["name " + std::to_string(slot)];
        store_.SaveName(slot, name);
    }
    std::string LoadName(int slot) const override { return store_.LoadName(slot); }

private:
    const StationMemory& store_;
};

class HeldStationMemoryTest : public ::testing::Test {
protected:
    testing::TemporaryStationMemory temporary;
    const StationMemory& store = temporary.Memory();
    CountedStore counted{store};
    HeldStationMemory memory{counted};
};

const StoreEntry Slot3{StoreEntry::Kind::Slot, 3, {}};
const StoreEntry Name3{StoreEntry::Kind::Name, 3, {}};
const StoreEntry Night{StoreEntry::Kind::Value, 0, "Night"};

// A burst of writes to the same texts: each is read back at once, the store sees none of them
// until they are written, and then one write of each, the latest.
TEST_F(HeldStationMemoryTest, HeldWritesAreReadAtOnceAndWrittenOnceEach) {
    store.SaveSlot(3, "98200000");
    memory.Hold(true);
    for (int i = 0; i < 100; ++i) {
        memory.SaveSlot(3, std::to_string(98'200'000 + i * 50'000));
        memory.SaveName(3, "Station " + std::to_string(i));
        memory.SaveValue("Night", i % 2 == 0 ? "1" : "0");
    }
    memory.Hold(false);

    EXPECT_EQ(memory.LoadSlot(3), "103150000");
    EXPECT_EQ(memory.LoadName(3), "Station 99");
    EXPECT_EQ(memory.LoadValue("Night"), "0");
    EXPECT_EQ(store.LoadSlot(3), "98200000");
    EXPECT_EQ(store.LoadName(3), "");
    EXPECT_TRUE(counted.writes.empty());
    EXPECT_EQ(memory.TakeNewlyHeld(), (std::vector<StoreEntry>{Slot3, Name3, Night}));
    EXPECT_TRUE(memory.TakeNewlyHeld().empty());

    EXPECT_TRUE(memory.WriteHeld().empty());
    EXPECT_FALSE(memory.WritesHeld());
    EXPECT_EQ(store.LoadSlot(3), "103150000");
    EXPECT_EQ(store.LoadName(3), "Station 99");
    EXPECT_EQ(store.LoadValue("Night"), "0");
    EXPECT_EQ(counted.writes,
              (std::map<std::string, int>{{"slot 3", 1}, {"name 3", 1}, {"value Night", 1}}));
    EXPECT_TRUE(memory.WriteHeld().empty());
    EXPECT_EQ(counted.writes.size(), 3u);
}

// A write made while not held is the later one: it goes to the store, and the held one for the
// same text is dropped, not written over it afterwards.
TEST_F(HeldStationMemoryTest, WriteNotHeldReplacesTheHeldOne) {
    memory.Hold(true);
    memory.SaveSlot(3, "98200000");
    memory.SaveName(5, "Held");
    memory.Hold(false);
    memory.SaveSlot(3, "105000000");
    EXPECT_EQ(store.LoadSlot(3), "105000000");

    EXPECT_TRUE(memory.WriteHeld().empty());
    EXPECT_EQ(store.LoadSlot(3), "105000000");
    EXPECT_EQ(store.LoadName(5), "Held");
    EXPECT_EQ(counted.writes, (std::map<std::string, int>{{"slot 3", 1}, {"name 5", 1}}));
}

// The write that fails is given back with its own message; the others are written all the same.
TEST_F(HeldStationMemoryTest, FailedWriteIsGivenBackAndTheOthersAreWritten) {
    temporary.RefuseSaving(5);
    memory.Hold(true);
    memory.SaveSlot(5, "98200000");
    memory.SaveName(3, "Kept");
    memory.Hold(false);

    const std::vector<FailedWrite> failed = memory.WriteHeld();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].entry, (StoreEntry{StoreEntry::Kind::Slot, 5, {}}));
    try {
        std::rethrow_exception(failed[0].failure);
    } catch (const StoreError& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for '5'");
    }
    EXPECT_EQ(store.LoadName(3), "Kept");
    EXPECT_FALSE(memory.WritesHeld());
}

// Held texts read back as the store gives them back: a name as it is kept, a slot up to its NUL.
TEST_F(HeldStationMemoryTest, HeldTextsReadAsTheStoreReadsThem) {
    const std::string name("  Radio\tOne \0rest", 17);
    const std::string slot("98200000\0junk", 13);
    memory.Hold(true);
    memory.SaveName(1, name);
    memory.SaveSlot(1, slot);
    memory.Hold(false);
    const std::string heldName = memory.LoadName(1);
    const std::string heldSlot = memory.LoadSlot(1);
    EXPECT_EQ(heldName, "Radio One");
    EXPECT_EQ(heldSlot, "98200000");

    ASSERT_TRUE(memory.WriteHeld().empty());
    EXPECT_EQ(store.LoadName(1), heldName);
    EXPECT_EQ(store.LoadSlot(1), heldSlot);
}

}  // namespace
}  // namespace mirelkan
