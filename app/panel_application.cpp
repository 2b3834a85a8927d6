#include "app/panel_application.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace mirelkan {

namespace {

// Held back while the application object is made: on a display that cannot be opened they are
// the advice that the one line replaces; otherwise they go on once it is made.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QString program;
std::function<void()> beforeEnding;
std::vector<HeldMessage> held;

// What the platform plugins said went wrong: that no display could be reached, or Qt's own
// words, such as a plugin that is missing.
QString Reason(const QString& fatal) {
    QStringList platform;
    for (const HeldMessage& message : held) {
        if (message.text.contains(QLatin1String("could not connect to display")) ||
            message.text.contains(QLatin1String("Failed to create wl_display")))
            return QStringLiteral("there is no display (is DISPLAY or WAYLAND_DISPLAY set?)");
        if (message.category.startsWith("qt.qpa")) platform << message.text.simplified();
    }
    if (!platform.isEmpty()) return platform.join(QLatin1String("; "));
    return fatal.section(QLatin1Char('\n'), 0, 0).simplified();
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held.push_back({type, context.category, text});
        return;
    }
    const QByteArray line =
        (program + QStringLiteral(": cannot open the panel: ") + Reason(text) + '\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    beforeEnding();
    // Qt would abort once this returns.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

std::unique_ptr<QApplication> OpenPanelApplication(int& argc, char** argv, const QString& name,
                                                   std::function<void()> ending) {
    program = name;
    beforeEnding = std::move(ending);
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrEnd);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : held)
        qt_message_output(message.type,
                          QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                          message.text);
    held.clear();
    return application;
}

}  // namespace mirelkan
