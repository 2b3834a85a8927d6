#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

class QAbstractButton;

namespace mirelkan {

// Tells a tap on a key from a hold, as a car radio's keys do. Held down for the time given, the
// key is held at once, with the finger still on it, and its release is no tap; released sooner,
// or pressed from the keyboard, it is tapped as ever.
class KeyHold final : public QObject {
public:
    KeyHold(QAbstractButton& key, std::chrono::milliseconds time, std::function<void()> tapped,
            std::function<void()> held);

private:
    QAbstractButton& key_;
    QTimer timer_;
    bool held_ = false;
};

}  // namespace mirelkan
