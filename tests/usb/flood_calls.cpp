// A client that floods the panel: COUNT Tune calls sent at once from one connection, each without
// waiting for the one before, the last of them for LAST hertz. Prints "sent" once they are all
// handed to the bus, then waits for every answer and prints how many came back, how many were
// errors, and the first error's name and text, if any.
//   flood_calls COUNT LAST
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    QCoreApplication application(argc, argv);
    const int count = std::atoi(argv[1]);
    const int last = std::atoi(argv[2]);
    QDBusConnection bus = QDBusConnection::sessionBus();
    std::vector<QDBusPendingCall> calls;
    calls.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        QDBusMessage tune = QDBusMessage::createMethodCall(
            "org.mpris.MediaPlayer2.mirelkan", "/org/mirelkan/Radio", "org.mirelkan.Radio", "Tune");
        // Around the band, so that consecutive calls differ.
        tune << (i == count - 1 ? last : 98'200'000 + (i % 400) * 50'000);
        calls.push_back(bus.asyncCall(tune, 300'000));
    }
    std::printf("sent\n");
    std::fflush(stdout);

    int failed = 0;
    QDBusMessage firstFailure;
    for (QDBusPendingCall& call : calls) {
        call.waitForFinished();
        if (!call.isError()) continue;
        if (failed++ == 0) firstFailure = call.reply();
    }
    std::printf("answered %d failed %d\n", count, failed);
    if (failed > 0)
        std::printf("%s: %s\n", qPrintable(firstFailure.errorName()),
                    qPrintable(firstFailure.errorMessage()));
    return 0;
}
