#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace mirelkan {

// Where the window reports its errors. They go on to the dialog, except while a call from the
// bus makes the window run a handler of its own (Quit closing it): nobody may be at the screen,
// so that error goes back to the caller instead.
class RemoteErrors final {
public:
    explicit RemoteErrors(std::function<void(const QString&)> dialog)
        : dialog_(std::move(dialog)) {}

    void ShowError(const QString& text);

    // Runs steps; throws RadioFailure with the first error reported meanwhile.
    void Capture(const std::function<void()>& steps);
    // As Capture, for steps that close the panel as a termination signal does; an error there
    // is remembered, for the program to end with a failure as it does after the signal.
    void CaptureClosing(const std::function<void()>& steps);
    bool ClosingFailed() const { return closingFailed_; }

private:
    std::function<void(const QString&)> dialog_;
    bool capturing_ = false;
    std::optional<QString> captured_;
    bool closingFailed_ = false;
};

}  // namespace mirelkan
