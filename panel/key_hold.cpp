/*
 * Sorts presses of a button into taps and holds: a timer started on press and stopped on release
 * has hold_ decide which callback runs.
 */
#include "panel/key_hold.h"

#include <QAbstractButton>

namespace mirelkan {

KeyHold::KeyHold(QAbstractButton& key, std::chrono::milliseconds time, std::function<void()> tapped,
                 std::function<void()> held)
    : QObject(&key), key_(key) {
    timer_.setSingleShot(true);
    timer_.setInterval(time);
    connect(&key, &QAbstractButton::pressed, this, [this] {
        hold_.Pressed();
        timer_.start();
    });
    connect(&key, &QAbstractButton::released, &timer_, &QTimer::stop);
    connect(&timer_, &QTimer::timeout, this, [this, held = std::move(held)] {
        if (hold_.TimeUp(key_.isDown())) held();
    });
    // Qt emits released before clicked, so the timer has stopped by the time Tapped() is asked.
    connect(&key, &QAbstractButton::clicked, this, [this, tapped = std::move(tapped)] {
        if (hold_.Tapped()) tapped();
    });
}

}  // namespace mirelkan
