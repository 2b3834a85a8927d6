/*
 * Routes an error text to the dialog or, while Capture runs its steps, holds the first one and
 * throws it once they have finished.
 */
#include "remote/remote_errors.h"

#include "remote/bus_answer.h"

namespace mirelkan {

void RemoteErrors::ShowError(const QString& text) {
    if (!capturing_)
        dialog_(text);
    else if (!captured_)
        captured_ = text;
}

void RemoteErrors::Capture(const std::function<void()>& steps) {
    // Clearing the flag in a destructor lets later errors reach the dialog again even when steps
    // throws.
    struct Restore {
        RemoteErrors& errors;
        ~Restore() { errors.capturing_ = false; }
    } restore{*this};
    capturing_ = true;
    captured_.reset();
    steps();
    if (captured_) throw RadioFailure{*captured_};
}

void RemoteErrors::CaptureClosing(const std::function<void()>& steps) {
    try {
        Capture(steps);
    } catch (const RadioFailure&) {
        closingFailed_ = true;
        throw;
    }
}

}  // namespace mirelkan
