// udev's monitor on the emulated bus: the chips' arrivals and removals, as the panel sees them.
#include "link/adapter_watch.h"

#include <poll.h>

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "link/device_description.h"
#include "tests/usb/emulated_usb_bus.h"

namespace mirelkan::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Changes = std::vector<AdapterChange>;

constexpr int PatienceMs = 30'000;

// The changes read until one is the awaited one, which comes last; all that came before it too.
Changes ChangesUntil(AdapterWatch& watch, AdapterChange awaited) {
    Changes changes;
    pollfd readable{watch.FileDescriptor(), POLLIN, 0};
    while (changes.empty() || changes.back() != awaited) {
        if (poll(&readable, 1, PatienceMs) != 1) break;
        for (AdapterChange change : watch.ReadChanges()) changes.push_back(change);
    }
    return changes;
}

// One arrival or more, and nothing else.
const auto Arrivals = AllOf(Not(IsEmpty()), Each(AdapterChange::Arrived));

TEST(AdapterWatchOnEmulatedBus, HearsEveryFtdiChipArriveAndLeave) {
    EmulatedUsbBus bus;
    AdapterWatch watch(std::nullopt);
    EXPECT_THAT(watch.ReadChanges(), IsEmpty());

    EmulatedFt245& chip = bus.AddFt245();
    // umockdev announces a new device itself, and the bus once more: a burst, as at a reset.
    EXPECT_THAT(ChangesUntil(watch, AdapterChange::Arrived), Arrivals);
    bus.Unplug(chip);
    EXPECT_THAT(ChangesUntil(watch, AdapterChange::Left), Contains(AdapterChange::Left));
    bus.Replug(chip);
    EXPECT_THAT(ChangesUntil(watch, AdapterChange::Arrived), Arrivals);
}

// A chip already there when the watch starts is known when it leaves.
TEST(AdapterWatchOnEmulatedBus, KnowsTheChipsAttachedBeforeItStarted) {
    EmulatedUsbBus bus;
    EmulatedFt245& chip = bus.AddFt245();
    AdapterWatch watch(std::nullopt);
    bus.Unplug(chip);
    EXPECT_THAT(ChangesUntil(watch, AdapterChange::Left), ElementsAre(AdapterChange::Left));
}

// With the board named, a GPS cable's chip coming and going is none of the watch's business:
// its changes never appear before the board's.
TEST(AdapterWatchOnEmulatedBus, WithADescriptionHearsOnlyTheChipItNames) {
    EmulatedUsbBus bus;
    EmulatedFt245& gpsCable = bus.AddFt245("FTGPS001");
    EmulatedFt245& board = bus.AddFt245("A50285BI");
    for (const std::string& text :
         {std::string("s:0x0403:0x6001:A50285BI"), "d:1/" + std::to_string(board.Address())}) {
        SCOPED_TRACE(text);
        AdapterWatch watch(ReadDeviceDescription(text));
        bus.Unplug(gpsCable);
        bus.Replug(gpsCable);
        bus.Unplug(board);
        EXPECT_THAT(ChangesUntil(watch, AdapterChange::Left), ElementsAre(AdapterChange::Left));
        bus.Unplug(gpsCable);
        bus.Replug(board);
        EXPECT_THAT(ChangesUntil(watch, AdapterChange::Arrived), Arrivals);
        bus.Replug(gpsCable);
    }
}

}  // namespace
}  // namespace mirelkan::testing
