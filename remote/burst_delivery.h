#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "radio/radio.h"

namespace mirelkan {

// Runs the bus's radio commands so that a burst of them never holds back the window or a
// shutdown. Each command changes the radio at once, and is told at once, but the word it leaves
// and every save it makes (the last frequency, a store, a name, the night setting) wait until the
// calls queued behind it have been served: a flood ends in one word on the wire and one save of
// each text, not one of each per call. A call's answer waits with what it left, so that a failure
// only the delivery can show (the store gone read-only) reaches the caller whose word or text it
// was; a call whose every part a later call replaced is answered then, its own part done.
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

    explicit BurstDelivery(Radio& radio);
    // Delivers what is still held and answers the calls waiting for it.
    ~BurstDelivery();
    BurstDelivery(const BurstDelivery&) = delete;
    BurstDelivery& operator=(const BurstDelivery&) = delete;

    // Runs the call's steps with the radio's delivery held and answers the call in context as
    // AnswerRadioCall does, except that when a word or a save is left to deliver, the answer
    // waits for it.
    void Answer(const QDBusContext& context, const std::function<void()>& steps);

private:
    struct WaitingCall {
        QDBusConnection connection;
        QDBusMessage call;
        // What of its own is still to be delivered.
        HeldParts parts;
    };

    // Answers the calls whose every part the later one replaces.
    void Supersede(const HeldParts& later);
    // Sends the held word, and when asked writes the held texts, then answers each call that has
    // nothing left to wait for, or whose own part failed.
    enum class Texts { Held, Written };
    void Deliver(Texts texts);

    Radio& radio_;
    std::vector<WaitingCall> waiting_;
    // Fires once the event loop has served what was queued when it was started.
    QTimer queueServed_;
    // Since the oldest word, and the oldest text, still held; invalid while none is.
    QElapsedTimer wordHeldSince_;
    QElapsedTimer textHeldSince_;
    qint64 lastDeliveryMilliseconds_ = 0;
    qint64 lastWritingMilliseconds_ = 0;
};

}  // namespace mirelkan
