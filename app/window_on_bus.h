#pragma once

#include <QString>
#include <QWidget>

#include "panel/error_dialog.h"

namespace mirelkan {

class RemoteControl;

// The window as the panel's bus services see it: its handlers' errors go through them, so that
// one of a handler a bus call ran goes back to the caller, and MPRIS Raise shows it.
class WindowOnBus final : public ErrorReporter {
public:
    explicit WindowOnBus(RemoteControl& remote) : remote_(remote) {}

    void ShowError(const QString& text) override;
    // The window that Raise shows, from its taskbar button or a minimised state; a window gone
    // is not raised.
    void Watch(QWidget& window);

private:
    RemoteControl& remote_;
};

}  // namespace mirelkan
