// The Windows platform as the program finds it: station memory in the hives of the user and the
// machine, and, in this test program's folder, no driver library.
#include <gtest/gtest.h>

#include "link/adapter_pin_port.h"
#include "link/bitbang_link.h"
#include "memory/station_memory.h"
#include "tests/support/registry_test_keys.h"

namespace mirelkan {
namespace {

using testing::DeleteMirelkanKeys;
using testing::WriteRawValue;

class ProgramKeys : public ::testing::Test {
protected:
    ProgramKeys() { DeleteMirelkanKeys(); }
    ~ProgramKeys() override { DeleteMirelkanKeys(); }
};

TEST_F(ProgramKeys, SavesForTheUserAndFindsMachineWidePresetsTheUserLacks) {
    WriteRawValue(HKEY_LOCAL_MACHINE, "1", REG_SZ, std::string("98200000\0", 9));
    WriteRawValue(HKEY_LOCAL_MACHINE, "10", REG_SZ, std::string("99000000\0", 9));
    const auto memory = StationMemoryForCurrentUser();

    memory->SaveSlot(10, "115700000");

    EXPECT_EQ(memory->LoadSlot(10), "115700000");
    EXPECT_EQ(memory->LoadSlot(1), "98200000");
    char text[16] = {};
    DWORD size = sizeof text;
    ASSERT_EQ(RegGetValueA(HKEY_CURRENT_USER, "Software\\Mirelkan", "10", RRF_RT_REG_SZ, nullptr,
                           text, &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(text, "115700000");
    size = sizeof text;
    ASSERT_EQ(RegGetValueA(HKEY_LOCAL_MACHINE, "Software\\Mirelkan", "10", RRF_RT_REG_SZ, nullptr,
                           text, &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(text, "99000000");
}

// Started where FTD2XX.DLL is not installed, the program finds no adapter and sends nothing.
// The test runs in the folder of the stand-in driver: the current directory is not searched.
TEST(NoDriverLibrary, CountsNoAdapterAndTransmitsNothing) {
    AdapterPinPort port;
    EXPECT_EQ(CountDevices(port), 0u);
    EXPECT_FALSE(port.Open());
    EXPECT_EQ(TransmitWord(port, "010100001001000010000011"), Delivery::NoAdapter);
    EXPECT_EQ(GetModuleHandleA("FTD2XX.DLL"), nullptr);
}

}  // namespace
}  // namespace mirelkan
