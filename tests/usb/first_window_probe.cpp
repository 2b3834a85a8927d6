// Linked into the program unchanged, this ends it as the first window is about to be shown,
// saying on standard output which window that is ("window: Form1", "window: QMessageBox", with
// the box's text), whether the panel's window is visible by then, and what its readouts show.

#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <cstdlib>
#include <string>

namespace {

class FirstWindowProbe final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || widget == nullptr || !widget->isWindow()) return false;
        QString report =
            "window: " +
            (widget->objectName().isEmpty() ? QString(widget->metaObject()->className())
                                            : widget->objectName()) +
            '\n';
        if (const QVariant text = widget->property("text"); text.isValid())
            report += "text: " + text.toString() + '\n';
        for (QWidget* any : QApplication::allWidgets()) {
            if (any->objectName() == "Form1")
                report += QString("Form1: ") + (any->isVisible() ? "visible" : "hidden") + '\n';
        }
        for (const char* name : {"Label1", "Label2", "Label3", "Label4"})
            for (QWidget* any : QApplication::allWidgets())
                if (auto* label = qobject_cast<QLabel*>(any); label && label->objectName() == name)
                    report += QString(name) + ": " + label->text() + '\n';
        const std::string line = report.toStdString();
        [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line.data(), line.size());
        std::_Exit(EXIT_SUCCESS);
    }
};

void InstallFirstWindowProbe() {
    QCoreApplication::instance()->installEventFilter(
        new FirstWindowProbe(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstWindowProbe)
