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

bool Due(const QElapsedTimer& heldSince, std::chrono::milliseconds bound, qint64 lastTook) {
    return heldSince.isValid() &&
           heldSince.elapsed() >=
               std::max<qint64>(bound.count(), BurstDelivery::SlowDeliveryFactor * lastTook);
}

}  // namespace

BurstDelivery::BurstDelivery(Radio& radio) : radio_(radio) {
    queueServed_.setSingleShot(true);
    queueServed_.setInterval(0);
    QObject::connect(&queueServed_, &QTimer::timeout, [this] { Deliver(Texts::Written); });
}

BurstDelivery::~BurstDelivery() { Deliver(Texts::Written); }

void BurstDelivery::Answer(const QDBusContext& context, const std::function<void()>& steps) {
    radio_.HoldDelivery(true);
    AnswerRadioCall(context, steps);
    radio_.HoldDelivery(false);
    HeldParts parts = radio_.TakeNewlyHeld();
    if (parts.word && !wordHeldSince_.isValid()) wordHeldSince_.start();
    if (!parts.entries.empty() && !textHeldSince_.isValid()) textHeldSince_.start();
    // A refused or failed call has had its answer.
    if (context.isDelayedReply() || parts.Empty()) return;

    Supersede(parts);
    context.setDelayedReply(true);
    waiting_.push_back({context.connection(), context.message(), std::move(parts)});
    if (Due(textHeldSince_, WriteBound, lastWritingMilliseconds_))
        Deliver(Texts::Written);
    else if (Due(wordHeldSince_, Bound, lastDeliveryMilliseconds_))
        Deliver(Texts::Held);
    if (!waiting_.empty() && !queueServed_.isActive()) queueServed_.start();
}

void BurstDelivery::Supersede(const HeldParts& later) {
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
        queueServed_.stop();
        delivering.start();
        failedWrites = radio_.WriteHeld();
        lastWritingMilliseconds_ = delivering.elapsed();
        textHeldSince_.invalidate();
    }
    std::erase_if(waiting_, [&](WaitingCall& waiting) {
        std::optional<QString> failure = waiting.parts.word ? wordFailure : std::nullopt;
        waiting.parts.word = false;
        if (texts == Texts::Written) {
            for (const FailedWrite& failed : failedWrites)
                if (!failure && Holds(waiting.parts.entries, failed.entry))
                    failure =
                        RadioCallFailure([&failed] { std::rethrow_exception(failed.failure); });
            waiting.parts.entries.clear();
        }
        if (!failure && !waiting.parts.Empty()) return false;
        const QDBusMessage& call = waiting.call;
        waiting.connection.send(failure ? call.createErrorReply(RadioFailedError, *failure)
                                        : call.createReply());
        return true;
    });
}

}  // namespace mirelkan
