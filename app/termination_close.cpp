#include "app/termination_close.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <cstdio>

#include "app/termination_signals.h"

namespace mirelkan {

TerminationClose::TerminationClose(const TerminationSignals& termination, ErrorReporter& dialog)
    : dialog_(dialog) {
    connect(&termination, &TerminationSignals::Received, this, &TerminationClose::Terminate);
}

void TerminationClose::Watch(QWidget& window) {
    window_ = &window;
    if (requested_) window.close();
}

void TerminationClose::ShowError(const QString& text) {
    if (!requested_) {
        dialog_.ShowError(text);
        return;
    }
    failedAfterRequest_ = true;
    const QByteArray line = text.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

void TerminationClose::Terminate() {
    if (requested_) return;
    requested_ = true;
    // A modal dialog runs its own event loop inside the handler that opened it: rejected, it
    // returns to that handler once this one is done, and the window's close can end the program.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog != nullptr && dialog->isVisible() && dialog->isModal()) dialog->reject();
    }
    if (window_ != nullptr) window_->close();
}

}  // namespace mirelkan
