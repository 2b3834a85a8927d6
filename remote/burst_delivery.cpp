/*
 * Queues bus calls, runs them in short turns of the event loop and merges what they leave to send
 * or save. Answer and Reply feed queue_, Serve takes calls from it in order, and Run either
 * answers a call at once or moves it to waiting_ with its undelivered parts. Supersede and Deliver
 * empty waiting_ as those parts are replaced or done. Two clocks, one for the word and one for the
 * texts, force a delivery when the queue does not drain in time.
 */
#include "remote/burst_delivery.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "remote/bus_answer.h"
#include "remote/bus_names.h"

namespace mirelkan {

namespace {

bool Holds(const std::vector<StoreEntry>& entries, const StoreEntry& entry) {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

// An invalid clock means nothing is held, so nothing is due. With a bound of 100 ms, a last
// delivery of 20 ms keeps the bound at 100, while one of 50 ms stretches it to 150.
bool Due(const QElapsedTimer& heldSince, std::chrono::milliseconds bound, qint64 lastTook) {
    return heldSince.isValid() &&
           heldSince.elapsed() >=
               std::max<qint64>(bound.count(), BurstDelivery::SlowDeliveryFactor * lastTook);
}

}  // namespace

BurstDelivery::BurstDelivery(Radio& radio) : radio_(radio) {
    nextTurn_.setSingleShot(true);
    // A zero interval fires on the next pass of the event loop, so calls are served there and not
    // inside the bus handler that queued them.
    nextTurn_.setInterval(0);
    QObject::connect(&nextTurn_, &QTimer::timeout, [this] { Serve(); });
}

BurstDelivery::~BurstDelivery() { Deliver(Texts::Written); }

void BurstDelivery::Answer(const QDBusContext& context, std::function<void()> steps) {
    Queue(context, {context.connection(), context.message(), std::move(steps), {}});
}

void BurstDelivery::Reply(const QDBusContext& context, std::function<QVariantList()> answer) {
    Queue(context, {context.connection(), context.message(), {}, std::move(answer)});
}

void BurstDelivery::Queue(const QDBusContext& context, QueuedCall queued) {
    context.setDelayedReply(true);
    queue_.push_back(std::move(queued));
    if (!nextTurn_.isActive()) nextTurn_.start();
}

void BurstDelivery::Serve() {
    QElapsedTimer turn;
    turn.start();
    // The turn's time is checked after a call has run, so even a slow call makes progress, one per
    // turn. An early return skips the final delivery, and what is held waits for a later turn or
    // its bound.
    while (!queue_.empty() && !radio_.Closed()) {
        const QueuedCall queued = std::move(queue_.front());
        queue_.pop_front();
        Run(queued);
        if (!queue_.empty() && turn.elapsed() >= Turn.count()) {
            nextTurn_.start();
            return;
        }
    }
    // The burst has been served.
    Deliver(Texts::Written);
}

void BurstDelivery::Run(const QueuedCall& queued) {
    const QDBusMessage& call = queued.call;
    if (queued.answer) {
        queued.connection.send(call.createReply(queued.answer()));
        return;
    }
    radio_.HoldDelivery(true);
    const std::optional<QString> failure = RadioCallFailure(queued.steps);
    radio_.HoldDelivery(false);
    // Taken even when the steps failed, since they may have held something before throwing; the
    // clocks then still start for it. A running clock is not restarted, so it measures from the
    // oldest held part.
    HeldParts parts = radio_.TakeNewlyHeld();
    if (parts.word && !wordHeldSince_.isValid()) wordHeldSince_.start();
    if (!parts.entries.empty() && !textHeldSince_.isValid()) textHeldSince_.start();
    if (failure) {
        queued.connection.send(call.createErrorReply(RadioFailedError, *failure));
        return;
    }
    if (parts.Empty()) {
        queued.connection.send(call.createReply());
        return;
    }

    // Runs before this call joins waiting_, or the call would strike out its own parts and be
    // answered too early.
    Supersede(parts);
    waiting_.push_back({queued.connection, call, std::move(parts)});
    // The texts are tested first because Texts::Written sends the held word as well.
    if (Due(textHeldSince_, WriteBound, lastWritingMilliseconds_))
        Deliver(Texts::Written);
    else if (Due(wordHeldSince_, Bound, lastDeliveryMilliseconds_))
        Deliver(Texts::Held);
}

void BurstDelivery::Supersede(const HeldParts& later) {
    // If call A waits for the word and call B tunes again, A loses its word and is answered now;
    // had A also stored a key, it would keep waiting for that entry.
    std::erase_if(waiting_, [&later](WaitingCall& waiting) {
        if (later.word) waiting.parts.word = false;
        std::erase_if(waiting.parts.entries,
                      [&later](const StoreEntry& entry) { return Holds(later.entries, entry); });
        if (!waiting.parts.Empty()) return false;
        waiting.connection.send(waiting.call.createReply());
        return true;
    });
}

void BurstDelivery::Deliver(Texts texts) {
    QElapsedTimer delivering;
    delivering.start();
    const std::optional<QString> wordFailure = RadioCallFailure([this] { radio_.DeliverHeld(); });
    lastDeliveryMilliseconds_ = delivering.elapsed();
    wordHeldSince_.invalidate();
    std::vector<FailedWrite> failedWrites;
    if (texts == Texts::Written) {
        delivering.start();
        failedWrites = radio_.WriteHeld();
        lastWritingMilliseconds_ = delivering.elapsed();
        textHeldSince_.invalidate();
    }
    std::erase_if(waiting_, [&](WaitingCall& waiting) {
        // A call that no longer waits for the word is not told of its failure.
        std::optional<QString> failure = waiting.parts.word ? wordFailure : std::nullopt;
        waiting.parts.word = false;
        if (texts == Texts::Written) {
            // The first failure found is kept, so a word failure takes precedence over a failed
            // write. Rethrowing passes the stored exception through the same translation to text
            // as any other.
            for (const FailedWrite& failed : failedWrites)
                if (!failure && Holds(waiting.parts.entries, failed.entry))
                    failure =
                        RadioCallFailure([&failed] { std::rethrow_exception(failed.failure); });
            waiting.parts.entries.clear();
        }
        // After Texts::Held, a call with entries left stays in the list unless its word failed.
        if (!failure && !waiting.parts.Empty()) return false;
        const QDBusMessage& call = waiting.call;
        waiting.connection.send(failure ? call.createErrorReply(RadioFailedError, *failure)
                                        : call.createReply());
        return true;
    });
}

}  // namespace mirelkan
