// A client that floods the panel: COUNT calls of one kind sent at once from one connection, each
// without waiting for the one before. Prints "sent" once they are all handed to the bus, then
// waits for every answer and prints how many came back, how many were errors, and the first
// error's name and text, if any.
//   flood_calls KIND COUNT
// Each kind's calls go round the values they can take, so that consecutive calls differ, and end
// in its finale, whose end state the panel must show:
//   tune   Tune round the band; finale Tune(98300000)
//   name   NamePreset round the keys; finale NamePreset(3, "Last Station")
//   night  SetNight and SetNightWindow by turns; finale SetNight(true), SetNightWindow(1140, 420)
//   store  Tune and StorePreset by turns; finale Tune(98300000), StorePreset(3)
//   mix    Tune, NamePreset, StorePreset and SetNight by turns; the finales of all four
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

QDBusMessage Call(const char* member, const QList<QVariant>& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        "org.mpris.MediaPlayer2.mirelkan", "/org/mirelkan/Radio", "org.mirelkan.Radio", member);
    call.setArguments(arguments);
    return call;
}

QDBusMessage Tune(int i) { return Call("Tune", {98'200'000 + (i % 400) * 50'000}); }
QDBusMessage Name(int i) { return Call("NamePreset", {i % 8 + 1, QString("Station %1").arg(i)}); }
QDBusMessage Store(int i) { return Call("StorePreset", {i % 8 + 1}); }
QDBusMessage Night(int i) {
    if (i % 2 == 0) return Call("SetNight", {i % 4 == 0});
    return Call("SetNightWindow", {i % 1440, (i + 1) % 1440});
}

std::vector<QDBusMessage> Finale(std::string_view kind) {
    const bool mix = kind == "mix";
    std::vector<QDBusMessage> finale;
    if (kind == "tune" || kind == "store" || mix) finale.push_back(Call("Tune", {98'300'000}));
    if (kind == "store" || mix) finale.push_back(Call("StorePreset", {3}));
    if (kind == "name" || mix) finale.push_back(Call("NamePreset", {3, "Last Station"}));
    if (kind == "night" || mix) {
        finale.push_back(Call("SetNight", {true}));
        finale.push_back(Call("SetNightWindow", {19 * 60, 7 * 60}));
    }
    return finale;
}

// The body's i-th call of the kind.
QDBusMessage BodyCall(std::string_view kind, int i) {
    if (kind == "name") return Name(i);
    if (kind == "night") return Night(i);
    if (kind == "store") return i % 2 == 0 ? Tune(i / 2) : Store(i / 2);
    if (kind == "mix") {
        switch (i % 4) {
            case 0:
                return Tune(i / 4);
            case 1:
                return Name(i / 4);
            case 2:
                return Store(i / 4);
            default:
                return Night(i / 4);
        }
    }
    return Tune(i);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string_view kind = argv[1];
    if (kind != "tune" && kind != "name" && kind != "night" && kind != "store" && kind != "mix")
        return 2;
    QCoreApplication application(argc, argv);
    const int count = std::atoi(argv[2]);
    const std::vector<QDBusMessage> finale = Finale(kind);
    if (count < static_cast<int>(finale.size())) return 2;

    QDBusConnection bus = QDBusConnection::sessionBus();
    std::vector<QDBusPendingCall> calls;
    calls.reserve(static_cast<std::size_t>(count));
    const int body = count - static_cast<int>(finale.size());
    for (int i = 0; i < body; ++i) calls.push_back(bus.asyncCall(BodyCall(kind, i), 300'000));
    for (const QDBusMessage& call : finale) calls.push_back(bus.asyncCall(call, 300'000));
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
