// A client that sends the panel one call carrying a string of the given number of MiB, then asks
// for the status. Prints the answer to each on a line of its own: the error's name, or "reply".
//   huge_call MIB
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <cstdio>
#include <cstdlib>

namespace {

void PrintAnswer(const QDBusMessage& call) {
    const QDBusMessage answer = QDBusConnection::sessionBus().call(call, QDBus::Block, 20'000);
    std::printf("%s\n", answer.type() == QDBusMessage::ReplyMessage
                            ? "reply"
                            : qPrintable(answer.errorName()));
}

QDBusMessage RadioCall(const char* member) {
    return QDBusMessage::createMethodCall("org.mpris.MediaPlayer2.mirelkan", "/org/mirelkan/Radio",
                                          "org.mirelkan.Radio", member);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    QCoreApplication application(argc, argv);
    QDBusMessage huge = RadioCall("Tune");
    huge << QString(std::atoi(argv[1]) * 1024 * 1024, QLatin1Char('x'));
    PrintAnswer(huge);
    PrintAnswer(RadioCall("Status"));
    return 0;
}
