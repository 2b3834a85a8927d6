#include "remote/burst_delivery.h"

#include <algorithm>

#include "radio/radio.h"
#include "remote/bus_answer.h"
#include "remote/bus_names.h"

namespace mirelkan {

BurstDelivery::BurstDelivery(Radio& radio) : radio_(radio) {
    queueServed_.setSingleShot(true);
    queueServed_.setInterval(0);
    QObject::connect(&queueServed_, &QTimer::timeout, [this] { Deliver(); });
}

BurstDelivery::~BurstDelivery() { Deliver(); }

void BurstDelivery::Answer(const QDBusContext& context, const std::function<void()>& steps) {
    radio_.HoldDelivery(true);
    AnswerRadioCall(context, steps);
    radio_.HoldDelivery(false);
    // A refused or failed call has had its answer.
    if (context.isDelayedReply() || !radio_.DeliveryPending()) return;

    // The call before it held a word this one supersedes: its own part is done.
    if (waiting_)
        waiting_->connection.send(waiting_->call.createReply());
    else
        heldSince_.start();
    context.setDelayedReply(true);
    waiting_ = WaitingCall{context.connection(), context.message()};
    if (heldSince_.elapsed() >=
        std::max<qint64>(Bound.count(), SlowDeliveryFactor * lastDeliveryMilliseconds_))
        Deliver();
    else if (!queueServed_.isActive())
        queueServed_.start();
}

void BurstDelivery::Deliver() {
    queueServed_.stop();
    QElapsedTimer delivering;
    delivering.start();
    const std::optional<QString> failure = RadioCallFailure([this] { radio_.DeliverHeld(); });
    lastDeliveryMilliseconds_ = delivering.elapsed();
    if (!waiting_) return;
    const QDBusMessage& call = waiting_->call;
    waiting_->connection.send(failure ? call.createErrorReply(RadioFailedError, *failure)
                                      : call.createReply());
    waiting_.reset();
}

}  // namespace mirelkan
