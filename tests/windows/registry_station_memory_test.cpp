/*
 * Checks RegistryStationMemory against real registry keys, one standing for the user's hive and
 * one for the machine's. Tests save and load through the memory, and use raw reads and writes
 * beside it to see the exact types and bytes or to plant values the memory would not write itself.
 * Saves go to the user's key; loads look there first and then in the machine's. Failures are
 * compared by the message of the store error, which StoreErrorOf returns as text.
 */
#include "memory/registry_station_memory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "memory/slot_text.h"
#include "memory/station_name.h"
#include "memory/store_error.h"
#include "tests/support/registry_test_keys.h"
#include "tests/support/store_error_of.h"

namespace mirelkan {
namespace {

using testing::DenyWriting;
using testing::StoreErrorOf;
using testing::WriteRawValue;

struct RawValue {
    DWORD type = REG_NONE;
    std::string data;
    // Compares the type and every byte, so a terminating NUL counts: "98200000" is expected as
    // nine bytes.
    bool operator==(const RawValue&) const = default;
};

// The value as the registry keeps it, or type REG_NONE when it is not there.
RawValue ReadRawValue(HKEY root, const char* name) {
    // Read in two steps: the first call has no buffer and asks only for the size, the second fills
    // the string, which is then trimmed to the size actually copied. RRF_NOEXPAND keeps a
    // REG_EXPAND_SZ value as it is stored instead of replacing its variables.
    RawValue value;
    DWORD size = 0;
    if (RegGetValueA(root, "Software\\Mirelkan", name, RRF_RT_ANY | RRF_NOEXPAND, &value.type,
                     nullptr, &size) != ERROR_SUCCESS)
        return {};
    value.data.resize(size);
    RegGetValueA(root, "Software\\Mirelkan", name, RRF_RT_ANY | RRF_NOEXPAND, &value.type,
                 value.data.data(), &size);
    value.data.resize(size);
    return value;
}

// Opens the key and does not create it, so that the check cannot itself bring about what it looks
// for. A key that cannot be opened for reading counts as missing.
bool KeyExists(HKEY root) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, "Software\\Mirelkan", 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// The two keys must be declared before the memory, which takes their handles when it is
// constructed and is destroyed before them. GoogleTest builds a new fixture for each test, so no
// test sees another's values.
class RegistryStationMemoryTest : public ::testing::Test {
protected:
    testing::TemporaryRegistryKey user;
    testing::TemporaryRegistryKey machine;
    RegistryStationMemory memory{user.Get(), machine.Get()};
};

TEST_F(RegistryStationMemoryTest, NeverWrittenKeyReadsEmptyAndReadingCreatesNothing) {
    // A missing key is no error: a slot never saved reads the same as an empty one.
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 10}) EXPECT_EQ(memory.LoadSlot(slot), "") << slot;
    EXPECT_FALSE(KeyExists(user.Get()));
    EXPECT_FALSE(KeyExists(machine.Get()));
}

TEST_F(RegistryStationMemoryTest, KeepsEachTextAsAStringValueNamedByTheSlot) {
    memory.SaveSlot(10, "98200000");
    // An empty text is still written, as a single NUL, and does not remove the value. That is what
    // lets a user's empty slot hide a machine-wide preset.
    memory.SaveSlot(3, "");
    // The leading space must survive the round trip: slot texts are kept as given, not trimmed.
    memory.SaveSlot(0, " 98200000");

    EXPECT_EQ(ReadRawValue(user.Get(), "10"), (RawValue{REG_SZ, std::string("98200000\0", 9)}));
    EXPECT_EQ(ReadRawValue(user.Get(), "3"), (RawValue{REG_SZ, std::string("\0", 1)}));
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
    EXPECT_EQ(memory.LoadSlot(3), "");
    EXPECT_EQ(memory.LoadSlot(0), " 98200000");

    memory.SaveSlot(10, "115700000");
    EXPECT_EQ(memory.LoadSlot(10), "115700000");
    EXPECT_FALSE(KeyExists(machine.Get()));
}

TEST_F(RegistryStationMemoryTest, ReadsTextUpToItsFirstNul) {
    // The length is given because the text holds a NUL: 8 digits, the NUL and 7 letters make 16.
    memory.SaveSlot(4, std::string("98200000\0garbage", 16));
    EXPECT_EQ(memory.LoadSlot(4), "98200000");
}

// A text no frequency could be comes back cut and marked, as from the file store, so that
// nothing downstream handles more than a bounded text.
TEST_F(RegistryStationMemoryTest, ReadsABoundedStartOfALongText) {
    const std::string digits(SlotTextLimit * 3, '7');
    memory.SaveSlot(10, digits);
    const std::string text = memory.LoadSlot(10);
    // The mark counts towards the limit, so the digits kept are SlotTextLimit less the mark's
    // length.
    EXPECT_EQ(text.size(), SlotTextLimit);
    EXPECT_TRUE(text.ends_with(CutMark));
    EXPECT_TRUE(digits.starts_with(text.substr(0, SlotTextLimit - CutMark.size())));
}

// Values as another program or an earlier installation may have left them.
TEST_F(RegistryStationMemoryTest, ReadsStringsOfBothKindsAndEmptyDataOfAnyType) {
    // The raw bytes to plant, and the text that loading them must give.
    struct Case {
        DWORD type;
        std::string data;
        std::string text;
    };
    // Strings end at the first NUL or, without one, at the end of the data, and variables such as
    // %SystemRoot% are not expanded. With no data at all the type does not matter, and the slot
    // reads as empty.
    const Case cases[] = {
        {REG_SZ, std::string("98200000\0garbage", 16), "98200000"},
        {REG_SZ, "98200000", "98200000"},  // with no terminating NUL
        {REG_SZ, "", ""},
        {REG_EXPAND_SZ, std::string("%SystemRoot%\0", 13), "%SystemRoot%"},
        {REG_BINARY, "", ""},
        {REG_DWORD, "", ""},
        {REG_NONE, "", ""},
    };
    for (const Case& value : cases) {
        SCOPED_TRACE(value.type);
        WriteRawValue(user.Get(), "5", value.type, value.data);
        EXPECT_EQ(memory.LoadSlot(5), value.text);
    }
}

TEST_F(RegistryStationMemoryTest, NonEmptyDataOfAnotherTypeIsAnInvalidDataType) {
    struct Case {
        DWORD type;
        std::string data;
    };
    // The type decides, not the bytes: REG_BINARY data that spells out a frequency is refused just
    // as a number is, and so is a list of strings.
    const Case cases[] = {
        {REG_DWORD, std::string("\x40\xd7\xda\x05", 4)},
        {REG_BINARY, "98200000"},
        {REG_MULTI_SZ, std::string("98200000\0\0", 10)},
        {REG_QWORD, std::string(8, '\0')},
    };
    for (const Case& value : cases) {
        SCOPED_TRACE(value.type);
        WriteRawValue(user.Get(), "5", value.type, value.data);
        EXPECT_EQ(StoreErrorOf([&] { memory.LoadSlot(5); }), "Invalid data type for '5'");
    }
}

TEST_F(RegistryStationMemoryTest, KeyThatDeniesWritingFailsToSetDataAndStillReads) {
    // Saved first, so that there is a key to deny writing on and an old value that must outlast
    // the failed save.
    memory.SaveSlot(10, "98200000");
    DenyWriting(user.Get());

    EXPECT_EQ(StoreErrorOf([&] { memory.SaveSlot(10, "115700000"); }),
              "Failed to set data for '10'");
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
}

// Presets kept machine-wide by an earlier installation are found until the user keeps their own;
// whatever the user's key holds for a slot, even an empty or unreadable value, is what counts.
TEST_F(RegistryStationMemoryTest, UserKeyFirstThenTheMachineKeyForWhatItLacks) {
    // Slot 1 is in the machine's key alone, 2 in both, 3 is empty for the user, 4 is unreadable
    // for the user but good machine-wide, 5 is in neither, and 6 is unreadable in the machine's
    // key alone.
    WriteRawValue(machine.Get(), "1", REG_SZ, std::string("98200000\0", 9));
    WriteRawValue(machine.Get(), "2", REG_SZ, std::string("99000000\0", 9));
    WriteRawValue(machine.Get(), "3", REG_SZ, std::string("100000000\0", 10));
    WriteRawValue(machine.Get(), "4", REG_SZ, std::string("101000000\0", 10));
    WriteRawValue(machine.Get(), "6", REG_DWORD, std::string("\x01\x00\x00\x00", 4));
    memory.SaveSlot(2, "102000000");
    memory.SaveSlot(3, "");
    WriteRawValue(user.Get(), "4", REG_DWORD, std::string("\x01\x00\x00\x00", 4));

    EXPECT_EQ(memory.LoadSlot(1), "98200000");
    EXPECT_EQ(memory.LoadSlot(2), "102000000");
    EXPECT_EQ(memory.LoadSlot(3), "");
    // The good 101000000 in the machine's key must not stand in for the user's unreadable value;
    // the error is reported instead.
    EXPECT_EQ(StoreErrorOf([&] { memory.LoadSlot(4); }), "Invalid data type for '4'");
    EXPECT_EQ(memory.LoadSlot(5), "");
    EXPECT_EQ(StoreErrorOf([&] { memory.LoadSlot(6); }), "Invalid data type for '6'");

    // Saving a slot that so far came from the machine's key puts a copy in the user's key, which
    // then wins; the machine's value stays as it was.
    memory.SaveSlot(1, "103000000");
    EXPECT_EQ(memory.LoadSlot(1), "103000000");
    EXPECT_EQ(ReadRawValue(machine.Get(), "1"), (RawValue{REG_SZ, std::string("98200000\0", 9)}));
}

// Named values follow the slots' rules: a string with its NUL in the user's key, and an error that
// quotes the name when the type is wrong.
TEST_F(RegistryStationMemoryTest, KeepsTheNightFaceAsAStringValueNamedNightBesideTheSlots) {
    memory.SaveSlot(10, "98200000");
    memory.SaveValue("Night", "1");
    EXPECT_EQ(ReadRawValue(user.Get(), "Night"), (RawValue{REG_SZ, std::string("1\0", 2)}));
    EXPECT_EQ(memory.LoadValue("Night"), "1");
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
    WriteRawValue(user.Get(), "Night", REG_DWORD, std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(StoreErrorOf([&] { memory.LoadValue("Night"); }), "Invalid data type for 'Night'");
    EXPECT_FALSE(KeyExists(machine.Get()));
}

// Here the user's whole key is missing, not just one value in it; the fallback must work all the
// same, and reading must not create the key.
TEST_F(RegistryStationMemoryTest, MachineKeyIsReadWhenTheUserHasNoKeyAtAll) {
    WriteRawValue(machine.Get(), "10", REG_SZ, std::string("98200000\0", 9));
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
    EXPECT_FALSE(KeyExists(user.Get()));
}

// A value that another program rewrites while it is read: every read gives one whole text, or
// fails when the value has grown since its size was asked.
TEST_F(RegistryStationMemoryTest, AValueChangingWhileReadGivesAWholeTextOrFailsToGetData) {
    // The lengths lie far apart, so a read that mixed the two would match neither. The long text
    // has to stay within SlotTextLimit, or it would come back cut and fail the comparison.
    const std::string shortText = "98200000", longText(2000, '9');
    memory.SaveSlot(7, shortText);
    std::atomic<bool> stop = false;
    std::thread writer([&] {
        // Turn 0 writes the long text over the short one, and the two alternate from then on, so
        // the value keeps growing and shrinking under the reader.
        for (int i = 0; !stop; ++i) memory.SaveSlot(7, i % 2 ? shortText : longText);
    });
    for (int i = 0; i < 300; ++i) {
        std::string text;
        const std::string error = StoreErrorOf([&] { text = memory.LoadSlot(7); });
        // EXPECT and not ASSERT: an ASSERT that failed would leave the test with the thread still
        // running, and destroying a joinable std::thread ends the program.
        if (error == "no error")
            EXPECT_TRUE(text == shortText || text == longText) << text.size() << " characters";
        else
            EXPECT_EQ(error, "Failed to get data for '7'");
    }
    // Must come before the join, since the writer's loop has no other end.
    stop = true;
    writer.join();
}

// Names: UTF-16 string values named by the slot in the subkey "Names", for any system code page.
TEST_F(RegistryStationMemoryTest, NamesAreWideStringsInTheirOwnSubkeyBesideTheSlots) {
    memory.SaveSlot(3, "98200000");
    memory.SaveName(3, "Radio Paradise");
    memory.SaveName(0, "\u6771\u4eac FM \u0420\u0430\u0434\u0438\u043e");

    std::wstring stored(64, L'\0');
    // The registry counts in bytes, not characters, here and in the size it gives back.
    DWORD size = static_cast<DWORD>(stored.size() * sizeof(wchar_t));
    ASSERT_EQ(RegGetValueW(user.Get(), L"Software\\Mirelkan\\Names", L"0", RRF_RT_REG_SZ, nullptr,
                           stored.data(), &size),
              ERROR_SUCCESS);
    // Drops the terminating NUL: 11 characters and the NUL take 24 bytes, and 24 / 2 - 1 = 11.
    stored.resize(size / sizeof(wchar_t) - 1);
    EXPECT_EQ(stored, L"\u6771\u4eac FM \u0420\u0430\u0434\u0438\u043e");
    EXPECT_EQ(memory.LoadName(0), "\u6771\u4eac FM \u0420\u0430\u0434\u0438\u043e");
    EXPECT_EQ(memory.LoadName(3), "Radio Paradise");
    EXPECT_EQ(memory.LoadName(4), "");
    // Slot and name share the value name "3" without clashing, because the name lies one key
    // deeper. Saving either must leave the other alone.
    EXPECT_EQ(ReadRawValue(user.Get(), "3"), (RawValue{REG_SZ, std::string("98200000\0", 9)}));

    memory.SaveSlot(3, "100000000");
    EXPECT_EQ(memory.LoadName(3), "Radio Paradise");
    EXPECT_FALSE(KeyExists(machine.Get()));
}

TEST_F(RegistryStationMemoryTest, ClearedNameRemovesItsValue) {
    memory.SaveName(7, "");  // nothing to remove, and no key is made for it
    EXPECT_FALSE(KeyExists(user.Get()));
    memory.SaveName(5, "Radio Paradise");
    memory.SaveName(5, "");
    // With no buffers this only asks whether the value exists. An empty name must be gone from the
    // registry, unlike an empty slot text, which stays as an empty string.
    EXPECT_EQ(RegGetValueW(user.Get(), L"Software\\Mirelkan\\Names", L"5", RRF_RT_ANY, nullptr,
                           nullptr, nullptr),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(memory.LoadName(5), "");
}

TEST_F(RegistryStationMemoryTest, NamesAreReadBoundedAndPlain) {
    testing::WriteRawName(user.Get(), "1", REG_DWORD, std::string_view("\x01\x00\x00\x00", 4));
    memory.SaveName(2, std::string(SlotTextLimit * 2, 'x'));
    // A line break inside the name and text after a NUL, written past SaveName: 14 characters, the
    // NUL and 4 more make 19. Loading must turn the break into a space and stop at the NUL.
    const std::wstring broken(L"Radio\nParadise\0junk", 19);
    RegSetKeyValueW(user.Get(), L"Software\\Mirelkan\\Names", L"3", REG_SZ, broken.data(),
                    static_cast<DWORD>((broken.size() + 1) * sizeof(wchar_t)));

    // The message includes the subkey, which tells a bad name apart from a bad slot of the same
    // number.
    EXPECT_EQ(StoreErrorOf([&] { memory.LoadName(1); }), "Invalid data type for 'Names\\1'");
    // For names the cut leaves StationNameLimit - 1 letters and then adds the mark, whatever the
    // mark's length in bytes; for slot texts that length is taken off the limit.
    EXPECT_EQ(memory.LoadName(2), std::string(StationNameLimit - 1, 'x') + std::string(CutMark));
    EXPECT_EQ(memory.LoadName(3), "Radio Paradise");
}

}  // namespace
}  // namespace mirelkan
