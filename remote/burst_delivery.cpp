/*
 * Queues D-Bus calls and feeds them one at a time to a burst from a zero-interval timer. Queue
 * stores a call and starts the timer; ServeNext gives it a number, files it in unanswered_ and
 * hands it to the burst; Send, called back with that number, sends the answer and drops the entry.
 */
#include "remote/burst_delivery.h"

#include <chrono>
#include <exception>
#include <utility>

#include "remote/bus_answer.h"
#include "remote/bus_names.h"

namespace mirelkan {

BurstDelivery::BurstDelivery(Radio& radio)
    : burst_(
          radio, BurstBounds{}, [] { return std::chrono::steady_clock::now(); },
          [this](Burst::Call call, std::exception_ptr failure) { Send(call, failure); }) {
    // One event loop pass per turn: the timer is started again only while Turn returns true, so an
    // empty queue costs nothing.
    nextTurn_.setSingleShot(true);
    nextTurn_.setInterval(0);
    QObject::connect(&nextTurn_, &QTimer::timeout, [this] {
        if (burst_.Turn([this] { return ServeNext(); })) nextTurn_.start();
    });
}

BurstDelivery::~BurstDelivery() { burst_.DeliverAll(); }

void BurstDelivery::Answer(const QDBusContext& context, std::function<void()> steps) {
    Queue(context, {context.connection(), context.message(), std::move(steps), {}});
}

void BurstDelivery::Reply(const QDBusContext& context, std::function<QVariantList()> answer) {
    Queue(context, {context.connection(),
                    context.message(),
                    {},
                    [answer = std::move(answer)](const QDBusMessage& call) {
                        return call.createReply(answer());
                    }});
}

void BurstDelivery::Refuse(const QDBusContext& context, QDBusError::ErrorType error,
                           const QString& text) {
    Queue(context,
          {context.connection(), context.message(), {}, [error, text](const QDBusMessage& call) {
               return call.createErrorReply(error, text);
           }});
}

void BurstDelivery::Queue(const QDBusContext& context, QueuedCall queued) {
    // Otherwise Qt would send an empty reply of its own as soon as the slot returns, before the
    // steps have run.
    context.setDelayedReply(true);
    queue_.push_back(std::move(queued));
    if (!nextTurn_.isActive()) nextTurn_.start();
}

bool BurstDelivery::ServeNext() {
    if (queue_.empty()) return false;
    QueuedCall queued = std::move(queue_.front());
    queue_.pop_front();
    const Burst::Call call = nextCall_++;
    const std::string client = queued.call.service().toStdString();
    if (queued.reply) {
        // Filed before the burst hears of the number, since Send ignores a number it can't find
        // and the caller would get no answer.
        unanswered_.emplace(call, Unanswered{queued.connection, queued.reply(queued.call), true});
        burst_.Question(call, client);
    } else {
        unanswered_.emplace(call, Unanswered{queued.connection, queued.call, false});
        burst_.Command(call, client, queued.steps);
    }
    return true;
}

void BurstDelivery::Send(Burst::Call call, std::exception_ptr failure) {
    const auto place = unanswered_.find(call);
    if (place == unanswered_.end()) return;
    const Unanswered& unanswered = place->second;
    if (unanswered.replyMade) {
        unanswered.connection.send(unanswered.message);
    } else if (failure) {
        // Rethrown so that the catch clauses in RadioCallFailure choose the text, the same as for
        // calls answered directly.
        const std::optional<QString> text =
            RadioCallFailure([&failure] { std::rethrow_exception(failure); });
        unanswered.connection.send(
            unanswered.message.createErrorReply(RadioFailedError, text.value_or(QString())));
    } else {
        unanswered.connection.send(unanswered.message.createReply());
    }
    unanswered_.erase(place);
}

}  // namespace mirelkan
