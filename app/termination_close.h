#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "panel/error_dialog.h"

namespace mirelkan {

class TerminationSignals;

// What SIGTERM and SIGINT do: any open modal dialog is dismissed and the window is closed, which
// mutes the tuner. Nobody is left to click a dialog away after that, so the errors reported from
// then on, such as a failed save in that close, are written to standard error instead, and the
// program is to end with a failure; before, they go to the dialog. The window's handlers report
// their errors here.
class TerminationClose final : public QObject, public ErrorReporter {
    Q_OBJECT

public:
    TerminationClose(const TerminationSignals& termination, ErrorReporter& dialog);

    // The window that a termination signal closes; closed at once if a signal has come already,
    // for instance while an error dialog of its creation was open.
    void Watch(QWidget& window);
    bool Requested() const { return requested_; }
    // An error was reported after the signal: the close it started did not do all it should.
    bool FailedAfterRequest() const { return failedAfterRequest_; }

    void ShowError(const QString& text) override;

private:
    void Terminate();

    ErrorReporter& dialog_;
    QPointer<QWidget> window_;
    bool requested_ = false;
    bool failedAfterRequest_ = false;
};

}  // namespace mirelkan
