/*
 * Sorts presses into taps and holds: a press clears held_ and starts the timer, a timeout may set
 * it, and the click reads it.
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
        held_ = false;
        timer_.start();
    });
    connect(&key, &QAbstractButton::released, &timer_, &QTimer::stop);
    // A finger that slid off the key leaves it up without a release.
    connect(&timer_, &QTimer::timeout, this, [this, held = std::move(held)] {
        if (!key_.isDown()) return;
        held_ = true;
        held();
    });
    // Qt emits released before clicked, so held_ has to outlast the release; the next press clears
    // it.
    connect(&key, &QAbstractButton::clicked, this, [this, tapped = std::move(tapped)] {
        if (!held_) tapped();
    });
}

}  // namespace mirelkan
