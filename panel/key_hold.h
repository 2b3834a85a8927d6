#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

#include "front/tap_or_hold.h"

class QAbstractButton;

namespace mirelkan {

// A Qt key told from a hold by the front's rule, after the time given.
class KeyHold final : public QObject {
public:
    KeyHold(QAbstractButton& key, std::chrono::milliseconds time, std::function<void()> tapped,
            std::function<void()> held);

private:
    QAbstractButton& key_;
    QTimer timer_;
    front::TapOrHold hold_;
};

}  // namespace mirelkan
