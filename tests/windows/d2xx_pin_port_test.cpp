#include "link/d2xx_pin_port.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "link/bitbang_link.h"
#include "radio/readouts.h"
#include "radio/tuning_sequences.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/temporary_station_memory.h"
#include "tests/windows/stand_in_driver.h"

namespace mirelkan {
namespace {

using testing::StandInDriver;
using Calls = std::vector<std::string>;

// The expectations on single bytes lean on this word: 24 bits that begin 0, 1 and end in 1.
const ControlWord Word = "010100001001000010000011";

TEST(D2xxPinPort, CountsTheAttachedAdaptersWithOneListCall) {
    for (int devices : {0, 1, 2}) {
        SCOPED_TRACE(devices);
        StandInDriver driver({.devices = devices});
        D2xxPinPort port;
        EXPECT_EQ(CountDevices(port), static_cast<std::uint32_t>(devices));
        EXPECT_EQ(driver.Calls(), Calls{"FT_ListDevices(ptr, NULL, 0x80000000)"});
    }
}

// The byte count follows from the word: four bytes for each of 24 bits and one closing byte make
// 97. With four calls to open and set up and one to close, the log holds 102 lines.
TEST(D2xxPinPort, SendsAWordInOneCycleFromOpenToCloseOneByteAWrite) {
    StandInDriver driver;
    D2xxPinPort port;
    EXPECT_EQ(TransmitWord(port, Word), Delivery::Delivered);

    const Calls calls = driver.Calls();
    ASSERT_EQ(calls.size(), 4u + 97u + 1u);
    // The order matters as much as the calls: the handle is put into its bit mode, reset and
    // purged before the first byte is written.
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 4),
              (Calls{"FT_Open(0, ptr)", "FT_SetBitMode(H, 0xff, 0x01)", "FT_ResetDevice(H)",
                     "FT_Purge(H, 2)"}));
    for (std::size_t i = 4; i < 4 + 97; ++i) {
        EXPECT_TRUE(calls[i].starts_with("FT_Write(H, {0x")) << calls[i];
        EXPECT_TRUE(calls[i].ends_with("}, 1, ptr)")) << calls[i];
    }
    EXPECT_EQ(calls.back(), "FT_Close(H)");

    const std::vector<std::uint8_t> bytes = driver.BytesWritten();
    ASSERT_EQ(bytes.size(), 97u);
    // The word's first two bits, 0 and 1, as they go out: 0x04 carries the bit, and 0x02 rises
    // halfway through its four bytes, after the data has settled. 0x01 stays on through all the
    // bits.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<std::uint8_t>{0x01, 0x01, 0x03, 0x03, 0x05, 0x05, 0x07, 0x07}));
    // The last bit is a 1, so it looks like the second one. The closing 0x10 drops 0x01, which
    // ends the word.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 5, bytes.end()),
              (std::vector<std::uint8_t>{0x05, 0x05, 0x07, 0x07, 0x10}));
    const auto latched = testing::DecodeLm7001(bytes);
    ASSERT_EQ(latched.size(), 1u);
    EXPECT_EQ(latched[0].bits, Word);
}

TEST(D2xxPinPort, WithTwoAdaptersOnlyTheFirstIsOpened) {
    StandInDriver driver({.devices = 2});
    D2xxPinPort port;
    EXPECT_EQ(CountDevices(port), 2u);
    TransmitWord(port, Word);
    TransmitWord(port, Word);

    // Two transmissions make two opens, since the handle is not kept between them; both must ask
    // for device 0.
    int opens = 0;
    for (const std::string& call : driver.Calls())
        if (call.starts_with("FT_Open(")) {
            EXPECT_EQ(call, "FT_Open(0, ptr)");
            ++opens;
        }
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(testing::DecodeLm7001(driver.BytesWritten()).size(), 2u);
}

// Nothing is done on a handle that this transmission did not open, and the next transmission
// tries again.
TEST(D2xxPinPort, AFailedOpenSkipsTheRestOfThatTransmission) {
    // Two ways for the open to fail: no adapter at all, and an attached adapter whose open returns
    // status 3. Both must come out as NoAdapter, with no FT_Close in the log.
    for (testing::StandInSetUp setUp : {testing::StandInSetUp{.devices = 0},
                                        testing::StandInSetUp{.devices = 1, .openStatus = 3}}) {
        SCOPED_TRACE(setUp.devices);
        StandInDriver driver(setUp);
        D2xxPinPort port;
        EXPECT_EQ(TransmitWord(port, Word), Delivery::NoAdapter);
        EXPECT_EQ(TransmitWord(port, Word), Delivery::NoAdapter);
        EXPECT_EQ(driver.Calls(), (Calls{"FT_Open(0, ptr)", "FT_Open(0, ptr)"}));
    }
}

// A status other than FT_OK (0) ends the transmission at that call: nothing more is written into
// the handle, which is closed, and the next transmission is made whole.
struct FailingDriver {
    testing::StandInSetUp setUp;
    // Counts FT_Open and the failed call itself, so the whole log is one line longer, for
    // FT_Close.
    std::size_t callsBeforeClose;
};

// GoogleTest finds this by the argument's namespace and uses it to name the parameter in its
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const FailingDriver& failing, std::ostream* out) {
    *out << "status " << failing.setUp.status << ", failing write " << failing.setUp.failingWrite;
}

class D2xxFailing : public ::testing::TestWithParam<FailingDriver> {};

TEST_P(D2xxFailing, EndsTheTransmissionAtTheFailedCallAndClosesTheHandle) {
    StandInDriver driver(GetParam().setUp);
    D2xxPinPort port;
    EXPECT_EQ(TransmitWord(port, Word), Delivery::CutOff);

    const Calls calls = driver.Calls();
    ASSERT_EQ(calls.size(), GetParam().callsBeforeClose + 1);
    EXPECT_EQ(calls.back(), "FT_Close(H)");
    // Even when only the 97th write fails, no word may be latched: the closing byte never arrived.
    EXPECT_TRUE(testing::DecodeLm7001(driver.BytesWritten()).empty());
}

// A status of 4 leaves FT_Open alone and strikes at FT_SetBitMode, the second call. A failing
// write n comes after the four set-up calls, so write 48 gives 4 + 48 = 52 calls before the close.
INSTANTIATE_TEST_SUITE_P(Statuses, D2xxFailing,
                         ::testing::Values(FailingDriver{{.devices = 1, .status = 4},
                                                         2},  // FT_IO_ERROR at set-up
                                           FailingDriver{{.devices = 1, .failingWrite = 1}, 5},
                                           FailingDriver{{.devices = 1, .failingWrite = 48}, 52},
                                           FailingDriver{{.devices = 1, .failingWrite = 97}, 101}));

// The driver stores the count and still returns status 4; the count of 1 must stand.
TEST(D2xxPinPort, TheCountIsTakenWhateverTheListCallAnswers) {
    StandInDriver driver({.devices = 1, .status = 4});
    D2xxPinPort port;
    EXPECT_EQ(CountDevices(port), 1u);
}

TEST(D2xxPinPort, AfterAFailedWriteTheNextTransmissionIsWhole) {
    std::optional<StandInDriver> driver;
    driver.emplace(testing::StandInSetUp{.devices = 1, .failingWrite = 48});
    D2xxPinPort port;
    EXPECT_EQ(TransmitWord(port, Word), Delivery::CutOff);
    // The old driver is destroyed before the new one is set up, while the port lives on, so the
    // second transmission shows that the port carries nothing over from the first.
    driver.reset();
    driver.emplace();
    EXPECT_EQ(TransmitWord(port, Word), Delivery::Delivered);
    const auto latched = testing::DecodeLm7001(driver->BytesWritten());
    ASSERT_EQ(latched.size(), 1u);
    EXPECT_EQ(latched[0].bits, Word);
}

// The driver's status, by its documented name, is the reason a count or a call failed; each
// count and each open starts afresh.
TEST(D2xxPinPort, AFailureKeepsTheDriversStatusAsItsReason) {
    // The reason reads as the call that failed, the status's name and its number. The last two
    // cases give the same status from different calls, so the call's name is needed to tell them
    // apart.
    const struct {
        testing::StandInSetUp setUp;
        Delivery delivery;
        const char* reason;
    } cases[] = {
        {{.devices = 0}, Delivery::NoAdapter, "FT_Open: FT_DEVICE_NOT_FOUND (2)"},
        {{.devices = 1, .openStatus = 3}, Delivery::NoAdapter, "FT_Open: FT_DEVICE_NOT_OPENED (3)"},
        {{.devices = 1, .status = 4}, Delivery::CutOff, "FT_SetBitMode: FT_IO_ERROR (4)"},
        {{.devices = 1, .failingWrite = 48}, Delivery::CutOff, "FT_Write: FT_IO_ERROR (4)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        StandInDriver driver(c.setUp);
        D2xxPinPort port;
        EXPECT_EQ(TransmitWord(port, Word), c.delivery);
        EXPECT_EQ(port.FailureReason(), c.reason);
    }

    // A count can succeed and still leave a reason, as the list call's status is not FT_OK. The
    // delivery that follows on the same port must clear it.
    std::optional<StandInDriver> driver;
    driver.emplace(testing::StandInSetUp{.devices = 1, .status = 4});
    D2xxPinPort port;
    EXPECT_EQ(CountDevices(port), 1u);
    EXPECT_EQ(port.FailureReason(), "FT_ListDevices: FT_IO_ERROR (4)");
    driver.reset();
    driver.emplace();
    EXPECT_EQ(TransmitWord(port, Word), Delivery::Delivered);
    EXPECT_EQ(port.FailureReason(), "");
}

// Keeps the display text alone; the other readouts are required by the interface but not looked at
// here.
class KeptReadouts final : public Readouts {
public:
    void ShowFrequencyDisplay(const std::string& text) override { display = text; }
    void ShowControlWord(const std::string&) override {}
    void ShowRawText(const std::string&) override {}
    std::string display;
};

// Goes the whole way from a stored slot to the chip. The stored 98200000 is shown as 87.5, which
// is 10.7 MHz lower, while the divider follows the stored value: 98200000 / 50000 = 1964. The
// recalled text must also end up in LastFrequencySlot.
TEST(D2xxPinPort, ARecallThroughTheDriverAndTheRegistry) {
    StandInDriver driver;
    testing::TemporaryStationMemory store;
    store.Memory().SaveSlot(3, "98200000");
    D2xxPinPort port;
    KeptReadouts readouts;
    TuningSequences tuner(port, store.Memory(), readouts);

    tuner.RecallSlot(3);

    EXPECT_EQ(readouts.display, "FM 87.5");
    const auto latched = testing::DecodeLm7001(driver.BytesWritten());
    ASSERT_EQ(latched.size(), 1u);
    EXPECT_EQ(latched[0].Divider(), 1964);
    EXPECT_EQ(store.Memory().LoadSlot(LastFrequencySlot), "98200000");
}

}  // namespace
}  // namespace mirelkan
