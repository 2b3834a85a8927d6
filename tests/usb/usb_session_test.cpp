// A start counts the adapters and sends the word on one set-up of the USB library, as does a
// board that comes back: each set-up starts libusb's event thread and reads the bus anew.
#include <gmock/gmock.h>

#include <functional>

#include "link/ftdi_pin_port.h"
#include "memory/file_station_memory.h"
#include "radio/radio.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/temporary_directory.h"
#include "tests/usb/emulated_usb_bus.h"
#include "tests/usb/usb_library_inits.h"

namespace mirelkan::testing {
namespace {

int InitsOf(const std::function<void()>& work) {
    const int before = UsbLibraryInits();
    work();
    return UsbLibraryInits() - before;
}

class UsbSession : public ::testing::Test {
protected:
    std::size_t Words() const { return DecodeLm7001(chip.PinStates()).size(); }

    EmulatedUsbBus bus;
    EmulatedFt245& chip = bus.AddFt245();
    TemporaryDirectory config;
    const FileStationMemory memory{config.Path() / "mirelkan"};
    FtdiPinPort port;
    Radio radio{port, memory};
};

TEST_F(UsbSession, AStartAndABoardThatCameBackCountAndSendOnOneSetUp) {
    memory.SaveSlot(10, "98200000");
    EXPECT_EQ(InitsOf([&] { radio.Start(); }), 1);
    EXPECT_EQ(radio.AdapterCount(), 1u);
    EXPECT_EQ(Words(), 1u);

    EXPECT_EQ(InitsOf([&] { radio.FollowBoard(true); }), 1);
    EXPECT_EQ(Words(), 2u);
    EXPECT_EQ(InitsOf([&] { radio.FollowBoard(false); }), 1);
    EXPECT_EQ(Words(), 2u);

    // Outside a session every count and every transmission sees the bus afresh.
    EXPECT_EQ(InitsOf([&] { radio.Step(100'000); }), 1);
    EXPECT_EQ(InitsOf([&] { radio.CountAdaptersNow(); }), 1);
    EXPECT_EQ(Words(), 3u);
    EXPECT_EQ(DecodeLm7001(chip.PinStates()).back().Divider(), 1966);
}

// The context kept for the session is not kept past it: a chip pulled after a start is missed,
// and found again once back.
TEST_F(UsbSession, TheBusIsReadAfreshAfterTheSession) {
    radio.Start();
    bus.Unplug(chip);
    radio.FollowBoard(false);
    EXPECT_EQ(radio.AdapterCount(), 0u);
    bus.Replug(chip);
    radio.FollowBoard(true);
    EXPECT_EQ(radio.AdapterCount(), 1u);
    EXPECT_EQ(Words(), 2u);
}

}  // namespace
}  // namespace mirelkan::testing
