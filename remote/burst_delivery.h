#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QTimer>
#include <QVariantList>
#include <deque>
#include <functional>
#include <map>

#include "radio/burst.h"

namespace mirelkan {

class Radio;

// Runs the bus's radio commands as a burst (radio/burst.h has its rules), so that a flood of
// them never holds back the window or a shutdown. Calls are queued as they come and served in
// order in short turns, between which the window's keys, the board's arrivals and a termination
// are served: however many calls wait, they wait for one turn. Each is answered once the burst
// says so, each sender in the order it sent. Once the radio has closed, calls still queued are
// left unanswered: closing comes first.
class BurstDelivery final {
public:
    explicit BurstDelivery(Radio& radio);
    // Delivers what is still held and answers the calls waiting for it.
    ~BurstDelivery();
    BurstDelivery(const BurstDelivery&) = delete;
    BurstDelivery& operator=(const BurstDelivery&) = delete;

    // Queues the call in context. Served, its steps run with the radio's delivery held and the
    // call is answered: with the failure's text as RadioFailedError when they or the delivery of
    // what they left throw, otherwise once that has been delivered.
    void Answer(const QDBusContext& context, std::function<void()> steps);
    // Queues the call in context, to be answered in turn with what answer gives when served.
    void Reply(const QDBusContext& context, std::function<QVariantList()> answer);
    // Queues the call in context, to be refused in turn with the error given.
    void Refuse(const QDBusContext& context, QDBusError::ErrorType error, const QString& text);

private:
    struct QueuedCall {
        QDBusConnection connection;
        QDBusMessage call;
        std::function<void()> steps;
        // For a call answered as it is served: its reply, made then.
        std::function<QDBusMessage(const QDBusMessage& call)> reply;
    };
    struct Unanswered {
        QDBusConnection connection;
        // The call, or for a question the reply already made.
        QDBusMessage message;
        bool replyMade;
    };

    void Queue(const QDBusContext& context, QueuedCall queued);
    // Serves the next queued call; false when none is queued.
    bool ServeNext();
    void Send(Burst::Call call, std::exception_ptr failure);

    std::deque<QueuedCall> queue_;
    std::map<Burst::Call, Unanswered> unanswered_;
    Burst::Call nextCall_ = 0;
    Burst burst_;
    // Fires once the event loop has served what was posted when it was started.
    QTimer nextTurn_;
};

}  // namespace mirelkan
