#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include "front/board_settling.h"
#include "link/adapter_watch.h"

namespace mirelkan {

class Radio;

// Keeps the tuner board in step with the radio while the panel runs. udev's events wake the
// event loop; once the bus has been quiet for a moment after the adapter arrived or left, the
// radio counts the adapters again, and a board that arrived is sent the current word. A reset
// brings the board back several times within a fraction of a second: it gets one word.
class BoardFollower final : public QObject {
public:
    // Follows the changes that the watch has seen since it was made.
    BoardFollower(Radio& radio, AdapterWatch& watch);

    // The watch was made after the radio counted the adapters: counts them again, and follows
    // the board as on a change, once the bus is quiet, when the count is not the radio's.
    void FollowChangesSinceTheCount();

    // The system has resumed: the board may have lost power without leaving the bus, and may
    // still be coming back; it gets the current word once the bus has been quiet.
    void Resumed();

private:
    void ReadChanges();
    void Settled();

    Radio& radio_;
    AdapterWatch& watch_;
    QSocketNotifier notifier_;
    // Started afresh at each change: the bus's quiet time.
    QTimer timer_;
    front::BoardSettling settling_;
};

}  // namespace mirelkan
