/*
 * Serves calls on the radio in turns and lets several commands share one delivery of the word and
 * texts they leave held. Command runs a call's steps, notes what they left and queues the call
 * under its client; Deliver hands the held parts over and settles the calls waiting on them;
 * Release then answers them. Each client hears its answers in the order of its calls. Delivery
 * comes when a part's wait is up, or when nothing more is to be served.
 */
#include "radio/burst.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace mirelkan {

namespace {

bool Holds(const std::vector<StoreEntry>& entries, const StoreEntry& entry) {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

}  // namespace

Burst::Burst(Radio& radio, BurstBounds bounds, BurstClock now, Answered answered)
    : radio_(radio), bounds_(bounds), now_(std::move(now)), answered_(std::move(answered)) {}

// The time is checked after a call is served, so even a tiny bound lets one through. True means
// the turn ran out, with held parts left for a later one.
bool Burst::Turn(const std::function<bool()>& serveNext) {
    const auto started = now_();
    while (!radio_.Closed() && serveNext())
        if (now_() - started >= bounds_.turn) return true;
    DeliverAll();
    return false;
}

void Burst::Command(Call call, const std::string& client, const std::function<void()>& steps) {
    radio_.HoldDelivery(true);
    std::exception_ptr failure;
    try {
        steps();
    } catch (...) {
        // Caught here so that the hold is lifted whether or not the steps fail.
        failure = std::current_exception();
    }
    radio_.HoldDelivery(false);
    HeldParts parts = radio_.TakeNewlyHeld();
    const auto now = now_();
    // The first time stands until a delivery, so a steady stream of commands cannot keep putting
    // it off.
    if (parts.word && !wordHeldSince_) wordHeldSince_ = now;
    if (!parts.entries.empty() && !textHeldSince_) textHeldSince_ = now;
    // A failed command is told at once; what it left before failing is delivered all the same.
    if (failure) parts = {};
    const bool answered = failure != nullptr || parts.Empty();
    Add(client, {call, std::move(parts), answered, failure});
    // The call is already queued, so this delivery settles it too. Texts are checked first because
    // writing them delivers the word as well.
    if (Due(textHeldSince_, bounds_.write, lastWriting_))
        Deliver(Texts::Written);
    else if (Due(wordHeldSince_, bounds_.word, lastDelivery_))
        Deliver(Texts::Held);
}

// Needs no delivery, but still waits behind its client's earlier unanswered calls.
void Burst::Question(Call call, const std::string& client) { Add(client, {call, {}, true, {}}); }

void Burst::DeliverAll() { Deliver(Texts::Written); }

void Burst::Add(const std::string& client, Served served) {
    const auto place = unanswered_.try_emplace(client).first;
    place->second.push_back(std::move(served));
    Release(place->second);
    if (place->second.empty()) unanswered_.erase(place);
}

bool Burst::Due(std::optional<std::chrono::steady_clock::time_point> heldSince,
                std::chrono::milliseconds bound,
                std::chrono::steady_clock::duration lastTook) const {
    const std::chrono::steady_clock::duration deadline = bound;
    // Slow deliveries stretch the wait: with a bound of 100 ms, a factor of 4 and a last delivery
    // of 50 ms, it is 200 ms.
    return heldSince &&
           now_() - *heldSince >= std::max(deadline, bounds_.slowDeliveryFactor * lastTook);
}

void Burst::Deliver(Texts texts) {
    auto started = now_();
    std::exception_ptr wordFailure;
    try {
        radio_.DeliverHeld();
    } catch (...) {
        wordFailure = std::current_exception();
    }
    lastDelivery_ = now_() - started;
    wordHeldSince_.reset();
    std::vector<FailedWrite> failedWrites;
    if (texts == Texts::Written) {
        started = now_();
        failedWrites = radio_.WriteHeld();
        lastWriting_ = now_() - started;
        textHeldSince_.reset();
    }
    // Every held word and text is the latest for its place: delivering it delivers it for every
    // call that left one there, the replaced ones too.
    for (auto& [client, calls] : unanswered_) {
        for (Served& served : calls) {
            if (served.answered) continue;
            if (served.parts.word) {
                served.failure = wordFailure;
                served.parts.word = false;
            }
            if (texts == Texts::Written) {
                // The first failure stays, so a failed word is told before a failed text.
                for (const FailedWrite& failed : failedWrites)
                    if (!served.failure && Holds(served.parts.entries, failed.entry))
                        served.failure = failed.failure;
                served.parts.entries.clear();
            }
            // A failure answers the call even while its texts are still held.
            served.answered = served.failure != nullptr || served.parts.Empty();
        }
    }
    for (auto place = unanswered_.begin(); place != unanswered_.end();) {
        Release(place->second);
        place = place->second.empty() ? unanswered_.erase(place) : std::next(place);
    }
}

void Burst::Release(std::deque<Served>& calls) {
    // Stops at the first call still waiting, which keeps the order.
    while (!calls.empty() && calls.front().answered) {
        const Served served = std::move(calls.front());
        calls.pop_front();
        answered_(served.call, served.failure);
    }
}

}  // namespace mirelkan
