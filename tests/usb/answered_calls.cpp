// A client that pipelines COUNT calls to the panel from one connection, each without waiting for
// the one before, and tells what became of each, as it comes:
//   call I PLACE VALUE   before sending, for each saving call: where its value goes and what it is
//   sent                 once every call has been handed to the bus
//   answer I ok          as each answer arrives, in the order it arrives; "failed NAME" for errors
//   done                 once every call has been answered
//   answered_calls KIND COUNT FIRST
// KIND "saving": Tune, NamePreset, StorePreset and SetNightWindow by turns, each with a value no
// other call numbered from FIRST on has for its place (slot 10, a key's name, a key's slot, the
// night window), so that a value in the store tells which call it came from.
// KIND "every": every member of the panel's interface by turns, questions among them, and a
// call refused for its key.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

QDBusMessage Call(const char* member, const QList<QVariant>& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        "org.mpris.MediaPlayer2.mirelkan", "/org/mirelkan/Radio", "org.mirelkan.Radio", member);
    call.setArguments(arguments);
    return call;
}

std::string Clock(int minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minute / 60, minute % 60);
    return text;
}

// The n-th saving call: the frequency goes on up a hertz at a time, so that each is one of its
// own; the names and windows are numbered.
QDBusMessage Saving(long n, long& frequency) {
    const int key = static_cast<int>(n / 4 % 8) + 1;
    switch (n % 4) {
        case 0:
            frequency = 88'000'000 + n / 4;
            std::printf("call %ld slot10 %ld\n", n, frequency);
            return Call("Tune", {static_cast<int>(frequency)});
        case 1: {
            const QString name = QString("Station %1").arg(n);
            std::printf("call %ld name%d %s\n", n, key, qPrintable(name));
            return Call("NamePreset", {key, name});
        }
        case 2:
            std::printf("call %ld preset%d %ld\n", n, key, frequency);
            return Call("StorePreset", {key});
        default: {
            const int from = static_cast<int>(n / 4 % 1440);
            const int to = static_cast<int>((from + 1 + n / 4 / 1440) % 1440);
            std::printf("call %ld window %s %s\n", n, Clock(from).c_str(), Clock(to).c_str());
            return Call("SetNightWindow", {from, to});
        }
    }
}

QDBusMessage Every(long n) {
    const int key = static_cast<int>(n % 8) + 1;
    switch (n % 13) {
        case 0:
            return Call("Tune", {static_cast<int>(88'000'000 + n % 400 * 50'000)});
        case 1:
            return Call("Status");
        case 2:
            return Call("StorePreset", {key});
        case 3:
            return Call("Step", {n % 24 < 12 ? 100'000 : -50'000});
        case 4:
            return Call("BoardAttached");
        case 5:
            return Call("NamePreset", {key, QString("Station %1").arg(n)});
        case 6:
            return Call("PresetName");
        case 7:
            return Call("SetNight", {n % 24 < 12});
        case 8:
            return Call("Night");
        case 9:
            return Call("SetMuted", {n % 24 < 12});
        case 10:
            return Call("RecallPreset", {key});
        case 11:
            return Call("SetNightWindow",
                        {static_cast<int>(n % 1440), static_cast<int>((n + 1) % 1440)});
        default:
            return Call("RecallPreset", {9});
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const std::string_view kind = argv[1];
    if (kind != "saving" && kind != "every") return 2;
    QCoreApplication application(argc, argv);
    const long count = std::atol(argv[2]);
    const long first = std::atol(argv[3]);

    QDBusConnection bus = QDBusConnection::sessionBus();
    long frequency = 0;
    long unanswered = count;
    for (long n = first; n < first + count; ++n) {
        const QDBusMessage call = kind == "saving" ? Saving(n, frequency) : Every(n);
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 300'000), &application);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [n, &unanswered](auto* done) {
            if (done->isError())
                std::printf("answer %ld failed %s\n", n, qPrintable(done->error().name()));
            else
                std::printf("answer %ld ok\n", n);
            std::fflush(stdout);
            done->deleteLater();
            if (--unanswered == 0) {
                std::printf("done\n");
                QCoreApplication::quit();
            }
        });
    }
    std::printf("sent\n");
    std::fflush(stdout);
    return count == 0 ? 0 : QCoreApplication::exec();
}
