// Linked into a program unchanged, this marks its first painted frame: once a widget has had its
// first paint event and the event loop turns again (a window paints all its widgets and flushes
// the frame in one go), it writes "painted" to standard output and ends the process on the spot.
// Any widget counts: a window whose children cover it is never sent a paint event itself.

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdlib>

namespace {

class FirstFrameProbe final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                const char line[] = "painted\n";
                [[maybe_unused]] const ssize_t written =
                    ::write(STDOUT_FILENO, line, sizeof line - 1);
                std::_Exit(EXIT_SUCCESS);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void InstallFirstFrameProbe() {
    QCoreApplication::instance()->installEventFilter(
        new FirstFrameProbe(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstFrameProbe)
