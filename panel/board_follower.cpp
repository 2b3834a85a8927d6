/*
 * Events from the watch and direct calls both end in a restart of one single-shot timer, and only
 * its timeout lets settling_ act on the radio. settling_ is told of each change before the
 * restart, so a burst of changes leads to one Settled call.
 */
#include "panel/board_follower.h"

#include <algorithm>
#include <cstdio>

#include "radio/radio.h"

namespace mirelkan {

BoardFollower::BoardFollower(Radio& radio, AdapterWatch& watch)
    : radio_(radio), watch_(watch), notifier_(watch_.FileDescriptor(), QSocketNotifier::Read) {
    timer_.setSingleShot(true);
    timer_.setInterval(front::QuietBus);
    connect(&notifier_, &QSocketNotifier::activated, this, &BoardFollower::ReadChanges);
    connect(&timer_, &QTimer::timeout, this, &BoardFollower::Settled);
}

void BoardFollower::FollowChangesSinceTheCount() {
    const std::uint32_t adapters = radio_.CountAdaptersNow();
    // A count going from 0 to 1 is passed on as an arrival, from 1 to 0 as a departure.
    if (adapters == radio_.AdapterCount()) return;
    settling_.Changed(adapters > radio_.AdapterCount());
    timer_.start();
}

void BoardFollower::Resumed() {
    settling_.Changed(true);
    timer_.start();
}

void BoardFollower::ReadChanges() {
    const std::vector<AdapterChange> changes = watch_.ReadChanges();
    if (changes.empty()) return;
    settling_.Changed(std::ranges::find(changes, AdapterChange::Arrived) != changes.end());
    timer_.start();
}

void BoardFollower::Settled() {
    if (const std::optional<std::string> failure = settling_.Settled(radio_)) {
        std::fputs(failure->c_str(), stderr);
        std::fflush(stderr);
    }
}

}  // namespace mirelkan
