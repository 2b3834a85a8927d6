/*
 * Turns SIGTERM and SIGINT into a Qt signal through a socket pair: the handler writes a byte into
 * one end, and a notifier on the other runs Drain on the event loop, which emits Received. The
 * constructor unblocks the two signals last, once handlers and notifier are in place.
 */
#include "app/termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <system_error>

#include "app/termination_hold.h"

namespace mirelkan {

namespace {

volatile sig_atomic_t signalEnd = -1;

// Only async-signal-safe calls: one byte into the socket, errno left as it was.
void OnTerminationSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalEnd, &byte, 1);
    errno = savedErrno;
}

std::system_error LastSystemError(const char* what) {
    return std::system_error(errno, std::generic_category(), what);
}

}  // namespace

TerminationSignals::TerminationSignals() {
    // Non-blocking at both ends: a full socket cannot stall the handler, and Drain's read loop
    // ends once the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends_) != 0)
        throw LastSystemError("socketpair");
    signalEnd = ends_[0];
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &previousTerm_);
    ::sigaction(SIGINT, &action, &previousInt_);
    notifier_ = new QSocketNotifier(ends_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Drain);
    const sigset_t terminationSignals = TerminationSignalSet();
    ::pthread_sigmask(SIG_UNBLOCK, &terminationSignals, nullptr);
}

// The former handlers return before the descriptors close, so a late signal does not write to a
// closed or reused one.
TerminationSignals::~TerminationSignals() {
    ::sigaction(SIGTERM, &previousTerm_, nullptr);
    ::sigaction(SIGINT, &previousInt_, nullptr);
    signalEnd = -1;
    ::close(ends_[0]);
    ::close(ends_[1]);
}

void TerminationSignals::Drain() {
    char bytes[64];
    // Bytes that have piled up are emptied together, so several signals can give a single
    // Received.
    while (::read(ends_[1], bytes, sizeof bytes) > 0) {
    }
    emit Received();
}

}  // namespace mirelkan
