#include "panel/board_follower.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>

#include "radio/radio.h"

namespace mirelkan {

namespace {

// Long enough for the arrivals of one reset to come in, short enough that the tuner plays the
// station again well within a second.
constexpr std::chrono::milliseconds QuietBus{400};

}  // namespace

BoardFollower::BoardFollower(Radio& radio, std::optional<DeviceDescription> device)
    : radio_(radio),
      watch_(std::move(device)),
      notifier_(watch_.FileDescriptor(), QSocketNotifier::Read) {
    settling_.setSingleShot(true);
    settling_.setInterval(QuietBus);
    connect(&notifier_, &QSocketNotifier::activated, this, &BoardFollower::ReadChanges);
    connect(&settling_, &QTimer::timeout, this, &BoardFollower::Settled);
}

void BoardFollower::Resumed() {
    wantsWord_ = true;
    settling_.start();
}

void BoardFollower::ReadChanges() {
    const std::vector<AdapterChange> changes = watch_.ReadChanges();
    if (changes.empty()) return;
    if (std::ranges::find(changes, AdapterChange::Arrived) != changes.end()) wantsWord_ = true;
    settling_.start();
}

void BoardFollower::Settled() {
    const bool sendWord = std::exchange(wantsWord_, false);
    try {
        radio_.FollowBoard(sendWord);
    } catch (const std::exception& error) {
        // Not in a box: nobody may be at the screen to dismiss it while driving.
        std::fprintf(stderr, "mirelkan: %s\n", error.what());
    }
}

}  // namespace mirelkan
