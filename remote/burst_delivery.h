#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QTimer>
#include <QVariantList>
#include <chrono>
#include <deque>
#include <functional>
#include <vector>

#include "radio/radio.h"

namespace mirelkan {

// Runs the bus's radio commands so that a burst of them never holds back the window or a
// shutdown. Calls are queued as they come and served in order in short turns, between which the
// window's keys, the board's arrivals and a termination are served: however many calls wait,
// they wait for one turn. Each command changes the radio when served, and is told then, but the
// word it leaves and every save it makes (the last frequency, a store, a name, the night setting)
// wait until the queue has been served: a flood ends in one word on the wire and one save of each
// text, not one of each per call. A call's answer waits with what it left, so that a failure only
// the delivery can show (the store gone read-only) reaches the caller whose word or text it was; a
// call whose every part a later call replaced is answered then, its own part done. Once the radio
// has closed, calls still queued are left unanswered: closing comes first.
class BurstDelivery final {
public:
    // Through a flood that never lets the queue drain the board still follows: the word held
    // longest goes out this long after it was held. A tenth of a second keeps the board in step
    // with the display as far as a listener can tell, and the wire and slot 10 to ten deliveries
    // a second. A delivery that takes long (a slow link, a busy store) stretches the bound to
    // SlowDeliveryFactor times its own length, so that delivering never takes more than a quarter
    // of the panel's time while the flood lasts.
    static constexpr std::chrono::milliseconds Bound{100};
    static constexpr int SlowDeliveryFactor = 3;
    // The other texts only matter once the flood is over; through one that never ends they are
    // written this long after the first was held (stretched likewise), so that a crash loses no
    // more than that, and the store sees at most one write of each a second.
    static constexpr std::chrono::milliseconds WriteBound{1000};
    // How long one turn of serving calls may run before the window has its turn: short beside
    // the half second within which a key press must show.
    static constexpr std::chrono::milliseconds Turn{20};

    explicit BurstDelivery(Radio& radio);
    // Delivers what is still held and answers the calls waiting for it.
    ~BurstDelivery();
    BurstDelivery(const BurstDelivery&) = delete;
    BurstDelivery& operator=(const BurstDelivery&) = delete;

    // Queues the call in context. Served, its steps run with the radio's delivery held and the
    // call is answered: with the failure's text as RadioFailedError when they throw, otherwise
    // once what they left to deliver has been delivered.
    void Answer(const QDBusContext& context, std::function<void()> steps);
    // Queues the call in context, to be answered in turn with what answer then gives.
    void Reply(const QDBusContext& context, std::function<QVariantList()> answer);

private:
    struct QueuedCall {
        QDBusConnection connection;
        QDBusMessage call;
        std::function<void()> steps;
        std::function<QVariantList()> answer;
    };
    struct WaitingCall {
        QDBusConnection connection;
        QDBusMessage call;
        // What of its own is still to be delivered.
        HeldParts parts;
    };

    void Queue(const QDBusContext& context, QueuedCall queued);
    // Serves queued calls for one turn, then lets the event loop have its turn.
    void Serve();
    void Run(const QueuedCall& queued);
    // Answers the calls whose every part the later one replaces.
    void Supersede(const HeldParts& later);
    // Sends the held word, and when asked writes the held texts, then answers each call that has
    // nothing left to wait for, or whose own part failed.
    enum class Texts { Held, Written };
    void Deliver(Texts texts);

    Radio& radio_;
    std::deque<QueuedCall> queue_;
    std::vector<WaitingCall> waiting_;
    // Fires once the event loop has served what was posted when it was started.
    QTimer nextTurn_;
    // Since the oldest word, and the oldest text, still held; invalid while none is.
    QElapsedTimer wordHeldSince_;
    QElapsedTimer textHeldSince_;
    qint64 lastDeliveryMilliseconds_ = 0;
    qint64 lastWritingMilliseconds_ = 0;
};

}  // namespace mirelkan
