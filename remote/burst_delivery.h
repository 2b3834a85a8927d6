#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

namespace mirelkan {

class Radio;

// Runs the bus's radio commands so that a burst of them never holds back the window or a
// shutdown. Each command changes the radio at once, and is told and answered at once, but the
// word it leaves and the save of the last frequency wait until the calls queued behind it have
// been served: a flood ends in one word on the wire and one save, not one of each per call. The
// latest such call's answer waits with them, so that a failure only the delivery can show (the
// store gone read-only) reaches the caller whose word it was.
class BurstDelivery final {
public:
    // Through a flood that never lets the queue drain the board still follows: the word held
    // longest goes out this long after it was held. A tenth of a second keeps the board in step
    // with the display as far as a listener can tell, and the wire and the store to ten
    // deliveries a second. A delivery that takes long (a slow link, a busy store) stretches the
    // bound to SlowDeliveryFactor times its own length, so that delivering never takes more than
    // a quarter of the panel's time while the flood lasts.
    static constexpr std::chrono::milliseconds Bound{100};
    static constexpr int SlowDeliveryFactor = 3;

    explicit BurstDelivery(Radio& radio);
    // Delivers what is still held and answers the call waiting for it.
    ~BurstDelivery();
    BurstDelivery(const BurstDelivery&) = delete;
    BurstDelivery& operator=(const BurstDelivery&) = delete;

    // Runs the call's steps with the radio's delivery held and answers the call in context as
    // AnswerRadioCall does, except that when a word is left to deliver, the answer waits for it.
    void Answer(const QDBusContext& context, const std::function<void()>& steps);

private:
    struct WaitingCall {
        QDBusConnection connection;
        QDBusMessage call;
    };

    void Deliver();

    Radio& radio_;
    std::optional<WaitingCall> waiting_;
    // Fires once the event loop has served what was queued when it was started.
    QTimer queueServed_;
    QElapsedTimer heldSince_;
    qint64 lastDeliveryMilliseconds_ = 0;
};

}  // namespace mirelkan
