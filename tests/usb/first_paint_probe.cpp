// Linked into the program unchanged, this ends it at the first paint event any of its widgets is
// sent, before anything is painted, saying "painting" on standard output: whatever the program
// would have done after that never happens.

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <cstdlib>

namespace {

class FirstPaintProbe final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const char line[] = "painting\n";
            [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line, sizeof line - 1);
            std::_Exit(EXIT_SUCCESS);
        }
        return false;
    }
};

void InstallFirstPaintProbe() {
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintProbe(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintProbe)
