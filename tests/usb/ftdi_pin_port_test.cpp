#include "link/ftdi_pin_port.h"

#include <ftdi.h>
#include <gmock/gmock.h>
#include <libusb.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "link/bitbang_link.h"
#include "link/device_description.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/usb/emulated_usb_bus.h"
#include "tests/usb/program_run.h"
#include "tuner/control_word.h"

namespace mirelkan::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::Ne;
using ::testing::SizeIs;
using namespace std::chrono_literals;

const ControlWord Tuned98200000 = BuildControlWord(98'200'000, SoundOn);

// A transmission must come back quickly whatever the chip does, since the window waits for it.
constexpr auto TransmissionBound = 1s;

std::chrono::steady_clock::duration TimeOf(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::steady_clock::now() - start;
}

// The chip libftdi lists first: libusb lists devices in an order of its own, so the test asks.
EmulatedFt245& FirstInEnumeration(const EmulatedUsbBus& bus) {
    ftdi_context* context = ftdi_new();
    ftdi_device_list* devices = nullptr;
    ftdi_usb_find_all(context, &devices, 0, 0);
    const int address = devices != nullptr ? libusb_get_device_address(devices->dev) : 0;
    ftdi_list_free(&devices);
    ftdi_free(context);
    EmulatedFt245* chip = bus.ChipAt(address);
    if (chip == nullptr) throw std::runtime_error("libftdi lists no emulated chip");
    return *chip;
}

// A transmission made by a process of its own (transmission_probe), on this process's emulated
// bus: its descriptors are then only those the transmission itself opens, never those of the
// emulator's or GLib's threads here, which come and go at their own pace.
struct ProbedTransmission {
    Delivery delivery = Delivery::Delivered;
    std::chrono::microseconds took{};
    // "descriptor target" for each one the transmission left open.
    std::vector<std::string> leftOpen;
};

ProbedTransmission TransmitInAProcessOfItsOwn(const ControlWord& word) {
    const Finished finished = RunToEnd(TRANSMISSION_PROBE_EXECUTABLE, {{}, {word}});
    if (finished.exitStatus != 0)
        throw std::runtime_error("transmission_probe failed: " + finished.errors);
    ProbedTransmission probed;
    std::istringstream lines(finished.output);
    std::string key;
    while (lines >> key) {
        if (key == "delivery") {
            int delivery = 0;
            lines >> delivery;
            probed.delivery = static_cast<Delivery>(delivery);
        } else if (key == "microseconds") {
            long long took = 0;
            lines >> took;
            probed.took = std::chrono::microseconds(took);
        } else if (key == "open") {
            std::string descriptor;
            std::getline(lines >> std::ws, descriptor);
            probed.leftOpen.push_back(descriptor);
        }
    }
    return probed;
}

std::vector<std::string> WordsLatched(const EmulatedFt245& chip) {
    std::vector<std::string> words;
    for (const LatchedWord& word : DecodeLm7001(chip.PinStates())) words.push_back(word.bits);
    return words;
}

class CountOnEmulatedBus : public ::testing::TestWithParam<int> {};

TEST_P(CountOnEmulatedBus, CountsEveryAttachedChip) {
    EmulatedUsbBus bus;
    for (int i = 0; i < GetParam(); ++i) bus.AddFt245();
    FtdiPinPort port;
    EXPECT_EQ(CountDevices(port), static_cast<std::uint32_t>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Chips, CountOnEmulatedBus, ::testing::Values(0, 1, 2));

class FtdiOnEmulatedBus : public ::testing::Test {
protected:
    EmulatedUsbBus bus;
    FtdiPinPort port;
};

TEST_F(FtdiOnEmulatedBus, OneTransmissionPutsExactlyTheWordsTransfersOnTheWire) {
    EmulatedFt245& chip = bus.AddFt245();
    for (const ControlWord& word : {Tuned98200000, BuildControlWord(115'700'000, SoundOff)}) {
        SCOPED_TRACE(word);
        chip.Clear();
        const ProbedTransmission probed = TransmitInAProcessOfItsOwn(word);
        EXPECT_EQ(probed.delivery, Delivery::Delivered);

        std::vector<WireEvent> expected = {VendorOut(0x0B, 0x01FF), VendorOut(0x00, 0),
                                           VendorOut(0x00, 1)};
        for (std::uint8_t pins : PinStatesFor(word)) expected.push_back(BulkOut(pins));
        expected.push_back(ReleaseInterface());
        const std::vector<WireEvent> events = chip.Events();
        ASSERT_GT(events.size(), expected.size());
        const std::vector<WireEvent> openTraffic(events.begin(), events.end() - expected.size());
        const std::vector<WireEvent> transmission(events.end() - expected.size(), events.end());
        EXPECT_EQ(transmission, expected);
        EXPECT_THAT(openTraffic,
                    Contains(Field(&WireEvent::kind, WireEvent::Kind::ClaimInterface)));
        EXPECT_THAT(openTraffic, Each(Field(&WireEvent::kind, Ne(WireEvent::Kind::BulkOut))));

        EXPECT_THAT(WordsLatched(chip), ElementsAre(word));
        EXPECT_THAT(probed.leftOpen, IsEmpty());
    }
}

TEST_F(FtdiOnEmulatedBus, OnlyTheFirstChipOfTheLibrarysEnumerationIsDriven) {
    bus.AddFt245();
    bus.AddFt245();
    EmulatedFt245& first = FirstInEnumeration(bus);
    EmulatedFt245& second = *bus.ChipAt(first.Address() == 1 ? 2 : 1);

    TransmitWord(port, Tuned98200000);
    EXPECT_THAT(WordsLatched(first), ElementsAre(Tuned98200000));
    EXPECT_THAT(second.Events(), IsEmpty());

    // With the first one pulled, the other one is now the first adapter.
    bus.Unplug(first);
    first.Clear();
    TransmitWord(port, Tuned98200000);
    EXPECT_THAT(first.Events(), IsEmpty());
    EXPECT_THAT(WordsLatched(second), ElementsAre(Tuned98200000));
}

TEST_F(FtdiOnEmulatedBus, WithNoChipATransmissionDoesNothingAndLeavesNothingOpen) {
    const ProbedTransmission probed = TransmitInAProcessOfItsOwn(Tuned98200000);
    EXPECT_LT(probed.took, TransmissionBound);
    EXPECT_EQ(probed.delivery, Delivery::NoAdapter);
    EXPECT_THAT(probed.leftOpen, IsEmpty());
}

TEST_F(FtdiOnEmulatedBus, AChipPulledBetweenTransmissionsIsMissedSilentlyAndDrivenWhenBack) {
    EmulatedFt245& chip = bus.AddFt245();
    TransmitWord(port, Tuned98200000);
    bus.Unplug(chip);
    chip.Clear();
    EXPECT_EQ(CountDevices(port), 0u);

    Delivery delivery = Delivery::Delivered;
    EXPECT_LT(TimeOf([&] { delivery = TransmitWord(port, Tuned98200000); }), TransmissionBound);
    EXPECT_EQ(delivery, Delivery::NoAdapter);
    EXPECT_THAT(chip.Events(), IsEmpty());

    bus.Replug(chip);
    EXPECT_EQ(CountDevices(port), 1u);
    EXPECT_EQ(TransmitWord(port, Tuned98200000), Delivery::Delivered);
    EXPECT_THAT(WordsLatched(chip), ElementsAre(Tuned98200000));
}

class PulledMidWord : public FtdiOnEmulatedBus, public ::testing::WithParamInterface<int> {};

// The failed write ends the transmission: nothing more is written into the dead handle.
TEST_P(PulledMidWord, TheTransmissionEndsAtTheFailedWriteAndTheNextOneAfterReplugWorks) {
    const int bytesTaken = GetParam();
    EmulatedFt245& chip = bus.AddFt245();
    chip.FailAfterBytes(bytesTaken);

    const ProbedTransmission probed = TransmitInAProcessOfItsOwn(Tuned98200000);
    EXPECT_LT(probed.took, TransmissionBound);
    EXPECT_EQ(probed.delivery, Delivery::CutOff);
    EXPECT_THAT(chip.PinStates(), SizeIs(bytesTaken));
    EXPECT_EQ(chip.RefusedTransfers(), 1u);
    EXPECT_THAT(WordsLatched(chip), IsEmpty());
    EXPECT_THAT(probed.leftOpen, IsEmpty());

    bus.Unplug(chip);
    bus.Replug(chip);
    chip.Clear();
    EXPECT_EQ(TransmitWord(port, Tuned98200000), Delivery::Delivered);
    EXPECT_THAT(WordsLatched(chip), ElementsAre(Tuned98200000));
}

// Before the first byte, inside the first bit, halfway, and before the closing byte.
INSTANTIATE_TEST_SUITE_P(AfterBytes, PulledMidWord, ::testing::Values(0, 1, 48, 96));

// libftdi's own reading of a description is the reference: on a bus with no chip,
// ftdi_usb_open_string answers -11 for a description it cannot read, and "device not found" (-3)
// for one it can.
TEST(DeviceDescriptionOnEmulatedBus, IsReadableExactlyWhenLibftdiCanReadIt) {
    EmulatedUsbBus bus;
    for (const char* text : {"d:1/2",
                             "d:001/012",
                             "d: 3/ 4",
                             "d:1/2/3",
                             "d:",
                             "d:1",
                             "d:1-2",
                             "d:/2",
                             "d1/2",
                             "D:1/2",
                             "",
                             "d",
                             "x:1/2",
                             "0403:6001",
                             "i:0x0403:0x6001",
                             "i:0x0403:0x6001:2",
                             "i:0403:6001",
                             "i:1027:24577",
                             "i:0x0403",
                             "i:0x0403:",
                             "i::0x6001",
                             "i:0x0403;0x6001",
                             "i:0x0403:0x6001x",
                             "i:0x0403:0x6001:",
                             "i:0x0403:0x6001:1x",
                             "i:0x0403:0x6001:1:2",
                             "i:99999999999999999999999:0x6001",
                             "i: 0x0403:+0x6001",
                             "i:-1:0x6001",
                             "s:0x0403:0x6001:A50285BI",
                             "s:0x0403:0x6001:",
                             "s:0x0403:0x6001:a:b c",
                             "s:0x0403:0x6001",
                             "s:0x0403:0x6001x:A",
                             "s:0x0403",
                             "s:A50285BI"}) {
        ftdi_context* context = ftdi_new();
        const int libftdi = ftdi_usb_open_string(context, text);
        ftdi_free(context);
        bool readable = true;
        try {
            ReadDeviceDescription(text);
        } catch (const DeviceDescriptionError&) {
            readable = false;
        }
        EXPECT_EQ(readable, libftdi != -11) << '"' << text << "\" libftdi: " << libftdi;
    }
}

// Nothing but the standard requests that read a chip's descriptors: no set-up, no pins.
const auto OnlyReadFrom = Each(
    AllOf(Field(&WireEvent::kind, WireEvent::Kind::Control), Field(&WireEvent::requestType, 0x80)));

// The tuner board and, enumerated first, a GPS cable's chip with the same ids: the description
// must pick the board wherever it stands in the enumeration.
class NamedAdapter : public ::testing::Test {
protected:
    void SetUp() override {
        bus.AddFt245("FTGPS001");
        bus.AddFt245("A50285BI");
        first = &FirstInEnumeration(bus);
        second = bus.ChipAt(first->Address() == 1 ? 2 : 1);
    }

    FtdiPinPort PortFor(const std::string& text) {
        return FtdiPinPort(ReadDeviceDescription(text));
    }

    EmulatedUsbBus bus;
    EmulatedFt245* first = nullptr;
    EmulatedFt245* second = nullptr;
};

TEST_F(NamedAdapter, EachFormNamesTheSecondChipAloneAndOnlyItIsDriven) {
    const std::string byPosition = "d:1/" + std::to_string(second->Address());
    const std::string bySerial = "s:0x0403:0x6001:" + second->SerialNumber();
    for (const std::string& text :
         {bySerial, byPosition, std::string("i:0x0403:0x6001:1"), std::string("i:1027:24577:1")}) {
        SCOPED_TRACE(text);
        first->Clear();
        second->Clear();
        FtdiPinPort port = PortFor(text);
        EXPECT_EQ(CountDevices(port), 1u);
        TransmitWord(port, Tuned98200000);
        EXPECT_THAT(WordsLatched(*second), ElementsAre(Tuned98200000));
        EXPECT_THAT(first->Events(), OnlyReadFrom);
    }
}

TEST_F(NamedAdapter, TheFirstChipIsNamedAsWell) {
    for (const std::string& text :
         {"s:0x0403:0x6001:" + first->SerialNumber(), "d:1/" + std::to_string(first->Address()),
          std::string("i:0x0403:0x6001")}) {
        SCOPED_TRACE(text);
        first->Clear();
        second->Clear();
        FtdiPinPort port = PortFor(text);
        EXPECT_EQ(CountDevices(port), 1u);
        TransmitWord(port, Tuned98200000);
        EXPECT_THAT(WordsLatched(*first), ElementsAre(Tuned98200000));
        EXPECT_THAT(second->Events(), OnlyReadFrom);
    }
}

TEST_F(NamedAdapter, ADescriptionThatNamesNothingCountsNoneAndSendsNothing) {
    for (const char* text : {
             "s:0x0403:0x6001:NOSUCH",    // no chip has that serial number
             "s:0x0403:0x6001:a50285bi",  // serial numbers are compared exactly
             "s:0x0403:0x6010:A50285BI",  // the serial number, but other ids
             "d:1/9",                     // no device at that place
             "d:2/1",                     // another bus
             "i:0x0403:0x6001:2",         // only two chips
             "i:0403:6001",               // octal 0403 is 259: not FTDI's vendor id
             "i:0:0",                     // libftdi takes no default ids here
             "i:0x10403:0x6001",          // wider than a USB id
         }) {
        SCOPED_TRACE(text);
        first->Clear();
        second->Clear();
        FtdiPinPort port = PortFor(text);
        EXPECT_EQ(CountDevices(port), 0u);
        Delivery delivery = Delivery::Delivered;
        EXPECT_LT(TimeOf([&] { delivery = TransmitWord(port, Tuned98200000); }), TransmissionBound);
        EXPECT_EQ(delivery, Delivery::NoAdapter);
        EXPECT_THAT(first->Events(), OnlyReadFrom);
        EXPECT_THAT(second->Events(), OnlyReadFrom);
    }
}

// The hazard itself: with the board pulled, the GPS cable is left alone, where without a
// description it would now be the first adapter and be driven.
TEST_F(NamedAdapter, WithTheNamedChipPulledTheOtherOneIsStillLeftAlone) {
    FtdiPinPort port = PortFor("s:0x0403:0x6001:" + second->SerialNumber());
    bus.Unplug(*second);
    second->Clear();
    EXPECT_EQ(CountDevices(port), 0u);
    TransmitWord(port, Tuned98200000);
    EXPECT_THAT(first->Events(), OnlyReadFrom);
    EXPECT_THAT(second->Events(), IsEmpty());

    bus.Replug(*second);
    EXPECT_EQ(CountDevices(port), 1u);
    TransmitWord(port, Tuned98200000);
    EXPECT_THAT(WordsLatched(*second), ElementsAre(Tuned98200000));
    EXPECT_THAT(first->Events(), OnlyReadFrom);
}

TEST_F(NamedAdapter, WithoutADescriptionBothCountAndTheFirstIsDriven) {
    FtdiPinPort port;
    EXPECT_EQ(CountDevices(port), 2u);
    TransmitWord(port, Tuned98200000);
    EXPECT_THAT(WordsLatched(*first), ElementsAre(Tuned98200000));
    EXPECT_THAT(second->Events(), IsEmpty());
}

}  // namespace
}  // namespace mirelkan::testing
