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
std::vector<HeldMessage> held;

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held.push_back({type, context.category, text});
        return;
    }
    const QByteArray line =
        (program + QStringLiteral(": cannot open the panel: there is no display "
                                  "(is DISPLAY or WAYLAND_DISPLAY set?)\n"))
            .toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    // Qt would abort once this returns; nothing has reached the tuner or the store yet.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

std::unique_ptr<QApplication> OpenPanelApplication(int& argc, char** argv, const QString& name) {
    program = name;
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
