#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

namespace mirelkan {

// SIGTERM and SIGINT, caught from construction on and passed to the event loop as Received, so
// that a car PC shutting down closes the window (muting the tuner) rather than killing the
// program. A signal held back until construction, or that comes before the event loop runs, is
// delivered once it does. One at a time.
class TerminationSignals final : public QObject {
    Q_OBJECT

public:
    TerminationSignals();
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void Received();

private:
    void Drain();

    int ends_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

}  // namespace mirelkan
