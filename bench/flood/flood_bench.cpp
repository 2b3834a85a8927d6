// Floods of calls queued at once from one client, of each kind the flood client sends (Tune;
// NamePreset; SetNight and SetNightWindow; Tune and StorePreset; all of them mixed), against a key
// press, a replug and a SIGTERM. The key press and the replug: the panel in this process on an
// emulated FT245, watching udev as the program does; its MUTE key (which clocks two words) or its
// MEMORY key (which clocks none) clicked the moment the flood has been sent, timed to the key's
// state showing; the board pulled before the flood and plugged back the moment it has been sent,
// timed to the last byte of the word the panel sends it on seeing it back. The SIGTERM: the real
// mirelkan as the panel, terminated the moment the flood has been sent, timed to its end. Each also
// idle, with no flood, in the same run; every flood call must be answered, and the last word and
// slot 10 are checked after each close.
//   flood_bench [rounds] [calls]
#include <signal.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDBusConnection>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/window_on_bus.h"
#include "bench/support/panel_bench.h"
#include "bench/support/timed_pin_port.h"
#include "front/night_face.h"
#include "memory/file_station_memory.h"
#include "panel/board_follower.h"
#include "panel/error_dialog.h"
#include "panel/form1.h"
#include "panel/information_box.h"
#include "panel/panel_fonts.h"
#include "radio/radio.h"
#include "remote/bus_names.h"
#include "remote/remote_control.h"
#include "tests/support/file_text.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/private_session_bus.h"
#include "tests/support/temporary_directory.h"
#include "tests/usb/child_program.h"
#include "tests/usb/emulated_usb_bus.h"
#include "tests/usb/umockdev_preload.h"

namespace {

using namespace mirelkan;
using namespace mirelkan::bench;
using mirelkan::testing::FileText;
using Clock = std::chrono::steady_clock;

constexpr auto Patience = std::chrono::seconds(120);
// Every kind that tunes ends on this frequency.
constexpr int LastCall = 98'300'000;
const char* const Kinds[] = {"tune", "name", "night", "store", "mix"};
// MEMORY pressed with nothing queued (it clocks no word) takes a fraction of a millisecond: it is
// pressed this many times a round, and against an idle time under a millisecond the table gives the
// time a flood adds, not a ratio, which over so short a time is mostly the clock's grain.
constexpr int IdlePresses = 25;
constexpr double ShortestIdleForARatio = 1.0;

// Serves this process's events until the condition holds. With the panel in this process, it
// is served without a pause; otherwise the wait leaves the processor to the panel.
enum class Panel { Here, Elsewhere };

void ServeUntil(Panel panel, const std::function<bool()>& condition, const char* what) {
    const Clock::time_point begin = Clock::now();
    while (!condition()) {
        if (Clock::now() - begin > Patience) throw std::runtime_error(what);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (panel == Panel::Elsewhere) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The flood client, started on the bus; sent() once all its calls are out.
class Flood {
public:
    Flood(const testing::ChildStart& onTheBus, const char* kind, int calls) {
        testing::ChildStart start = onTheBus;
        start.arguments = {kind, std::to_string(calls)};
        start.standardOutput = output_.Path() / "flood";
        path_ = start.standardOutput;
        child_ = std::make_unique<testing::ChildProgram>(FLOOD_CALLS_EXECUTABLE, start);
    }
    bool Sent() const { return FileText(path_).starts_with("sent"); }
    bool Ended() { return !child_->Running(); }
    std::string Output() const { return FileText(path_); }
    // Serves until every call has been answered, none of them with an error.
    void Answered(Panel panel) {
        ServeUntil(
            panel, [this] { return Ended(); }, "the flood was not answered");
        if (Output().find("failed 0") == std::string::npos)
            throw std::runtime_error("flood: " + Output());
    }

private:
    testing::TemporaryDirectory output_;
    std::filesystem::path path_;
    std::unique_ptr<testing::ChildProgram> child_;
};

// A latching key of the panel and how the radio shows it pressed.
struct LatchingKey {
    const char* name;
    bool (*down)(const Radio&);
};

const LatchingKey Mute{"SpeedButton2", [](const Radio& radio) { return radio.Muted(); }};
const LatchingKey Memory{"SpeedButton1", [](const Radio& radio) { return radio.MemoryArmed(); }};

// Notes when the key is first seen down.
class KeyWatch final : public RadioObserver {
public:
    KeyWatch(const Radio& radio, const LatchingKey& key) : radio_(radio), key_(key) {}
    void RadioChanged() override {
        if (key_.down(radio_) && !down) down = Clock::now();
    }
    std::optional<Clock::time_point> down;

private:
    const Radio& radio_;
    const LatchingKey& key_;
};

// A flood of the kind, or none (idle), sent and waited for until it is all on the bus.
std::unique_ptr<Flood> SentFlood(const testing::ChildStart& onTheBus, const char* kind, int calls,
                                 Panel panel) {
    if (kind == nullptr) return nullptr;
    auto flood = std::make_unique<Flood>(onTheBus, kind, calls);
    ServeUntil(
        panel, [&] { return flood->Sent(); }, "the flood was not sent");
    return flood;
}

// Milliseconds from the flood being sent (or, idle, from now) to a click on the key showing; the
// click is queued behind whatever the bus has queued by then, as a key press from the window
// system waits behind it. The key is let up again afterwards.
double KeyPress(const testing::ChildStart& onTheBus, Radio& radio, TForm1& form,
                const LatchingKey& key, const char* kind, int calls) {
    KeyWatch watch(radio, key);
    radio.AddObserver(watch);
    const std::unique_ptr<Flood> flood = SentFlood(onTheBus, kind, calls, Panel::Here);
    auto* button = form.findChild<QAbstractButton*>(key.name);
    const Clock::time_point pressed = Clock::now();
    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
    ServeUntil(
        Panel::Here, [&] { return watch.down.has_value(); }, "the key press never showed");
    const double shown = Milliseconds(*watch.down - pressed);
    if (flood) flood->Answered(Panel::Here);
    radio.RemoveObserver(watch);
    // A store from the flood lets MEMORY up by itself.
    if (key.down(radio)) button->click();
    return shown;
}

// Milliseconds from the board plugged back in, the moment the flood has been sent (or, idle, at
// once), to the last byte of its own word, the one the panel sends it on seeing it back: under a
// flood of tunes the board gets the flood's words first, which say nothing of the replug. Pulled
// before the flood.
double Replug(testing::EmulatedUsbBus& usb, testing::EmulatedFt245& chip,
              const testing::ChildStart& onTheBus, const Radio& radio,
              const bench::TimedPinPort& port, const char* kind, int calls) {
    usb.Unplug(chip);
    ServeUntil(
        Panel::Here, [&] { return radio.AdapterCount() == 0; }, "the board was not seen to leave");
    const std::unique_ptr<Flood> flood = SentFlood(onTheBus, kind, calls, Panel::Here);
    const std::size_t before = port.CountedWordEnds().size();
    const Clock::time_point plugged = Clock::now();
    usb.Replug(chip);
    ServeUntil(
        Panel::Here, [&] { return port.CountedWordEnds().size() > before; },
        "the board got no word of its own after the replug");
    const double got = Milliseconds(port.CountedWordEnds()[before] - plugged);
    if (flood) flood->Answered(Panel::Here);
    return got;
}

// Milliseconds from SIGTERM to the panel's end, sent as soon as the flood has been (idle: as soon
// as the panel's start-up word is out). Checks that the panel closed as it should.
double Termination(testing::EmulatedFt245& chip, const FileStationMemory& memory,
                   const testing::ChildStart& onTheBus, const char* kind, int calls) {
    chip.Clear();
    testing::ChildProgram panel(MIRELKAN_EXECUTABLE, onTheBus);
    ServeUntil(
        Panel::Elsewhere, [&] { return !testing::DecodeLm7001(chip.PinStates()).empty(); },
        "the panel sent no word at its start");
    // Answering on the bus once it has its name.
    const std::unique_ptr<Flood> flood = SentFlood(onTheBus, kind, calls, Panel::Elsewhere);
    const Clock::time_point signalled = Clock::now();
    panel.Signal(SIGTERM);
    ServeUntil(
        Panel::Elsewhere, [&] { return !panel.Running(); }, "SIGTERM did not end the panel");
    const double ended = Milliseconds(Clock::now() - signalled);
    const std::vector<testing::LatchedWord> words = testing::DecodeLm7001(chip.PinStates());
    const std::string slot10 = memory.LoadSlot(10);
    if (words.empty() || words.back().SoundBit() != '0')
        throw std::runtime_error("the last word was not the muted one");
    if (std::to_string(words.back().Divider() * 50'000) != slot10)
        throw std::runtime_error("slot 10 holds '" + slot10 + "', not the last word's frequency");
    if (flood)
        ServeUntil(
            Panel::Elsewhere, [&] { return flood->Ended(); }, "the flood client did not end");
    return ended;
}

// A measurement's times, idle and under each kind of flood.
struct Row {
    const char* name;
    std::vector<double> idle;
    std::map<std::string, std::vector<double>> flooded;
};

void Print(const std::vector<Row>& rows, int calls, int rounds) {
    std::printf("%d calls queued at once from one client, median of %d rounds, in ms\n", calls,
                rounds);
    std::printf("  %-36s %8s", "", "idle");
    for (const char* kind : Kinds) std::printf(" %8s", kind);
    std::printf("\n");
    for (const Row& row : rows) {
        std::printf("  %-36s %8.1f", row.name, Median(row.idle));
        for (const char* kind : Kinds) {
            const auto times = row.flooded.find(kind);
            if (times == row.flooded.end())
                std::printf(" %8s", "");
            else
                std::printf(" %8.1f", Median(times->second));
        }
        std::printf("\n");
    }
    std::printf(
        "Flooded against idle (a ratio; the milliseconds added where idle is under %.0f ms)\n",
        ShortestIdleForARatio);
    for (const Row& row : rows) {
        std::printf("  %-36s %8s", row.name, "");
        const double idle = Median(row.idle);
        for (const char* kind : Kinds) {
            const auto times = row.flooded.find(kind);
            if (times == row.flooded.end())
                std::printf(" %8s", "");
            else if (idle < ShortestIdleForARatio)
                std::printf(" %+6.1fms", Median(times->second) - idle);
            else
                std::printf(" %7.1fx", Median(times->second) / idle);
        }
        std::printf("\n");
    }
    std::printf(
        "Every flood call was answered; each close left the muted word last on the wire\n"
        "and slot 10 holding its frequency.\n");
}

void Measure(int rounds, int calls) {
    testing::EmulatedUsbBus usb;
    testing::EmulatedFt245& chip = usb.AddFt245();
    testing::TemporaryDirectory config;
    testing::TemporaryDirectory runtime;
    const FileStationMemory memory(config.Path() / "mirelkan");
    testing::PrivateSessionBus sessionBus;
    const testing::ChildStart onTheBus{{{"QT_QPA_PLATFORM", "offscreen"},
                                        {"XDG_CONFIG_HOME", config.Path().string()},
                                        {"XDG_RUNTIME_DIR", runtime.Path().string()},
                                        {"DBUS_SESSION_BUS_ADDRESS", sessionBus.Address()}}};

    Row mute{"MUTE pressed, to the radio muted", {}, {}};
    Row memoryKey{"MEMORY pressed, to MEMORY lit", {}, {}};
    Row replug{"board plugged in, to its word", {}, {}};
    Row end{"SIGTERM, to the panel's end", {}, {}};
    {
        QDBusConnection panelBus = QDBusConnection::connectToBus(
            QString::fromStdString(sessionBus.Address()), "bench-panel");
        if (!panelBus.registerService(PanelBusName))
            throw std::runtime_error("cannot take the panel's name on the private bus");
        bench::TimedPinPort port;
        Radio radio(port, memory);
        AdapterWatch watch(std::nullopt);
        BoardFollower follower(radio, watch);
        PrintedErrors errors;
        NightFace night(radio.Memory(), LocalMinuteOfDay);
        RemoteControl remote(
            panelBus, radio, night, [&errors](const QString& text) { errors.ShowError(text); },
            [] {});
        WindowOnBus onBus(remote);
        TForm1 form(radio, onBus, {FirstFtdiAdapter, memory.KeyDirectory().string()});
        form.FormCreate();
        form.show();
        for (int round = 0; round < rounds; ++round) {
            mute.idle.push_back(KeyPress(onTheBus, radio, form, Mute, nullptr, calls));
            for (int press = 0; press < IdlePresses; ++press)
                memoryKey.idle.push_back(KeyPress(onTheBus, radio, form, Memory, nullptr, calls));
            replug.idle.push_back(Replug(usb, chip, onTheBus, radio, port, nullptr, calls));
            for (const char* kind : Kinds) {
                if (std::string_view(kind) == "tune")
                    mute.flooded[kind].push_back(
                        KeyPress(onTheBus, radio, form, Mute, kind, calls));
                memoryKey.flooded[kind].push_back(
                    KeyPress(onTheBus, radio, form, Memory, kind, calls));
                replug.flooded[kind].push_back(
                    Replug(usb, chip, onTheBus, radio, port, kind, calls));
                if (std::string_view(kind) != "name" && std::string_view(kind) != "night" &&
                    radio.CurrentFrequency() != LastCall)
                    throw std::runtime_error("the panel did not end on the flood's last call");
            }
        }
        form.hide();
        panelBus.unregisterService(PanelBusName);
    }
    QDBusConnection::disconnectFromBus("bench-panel");

    for (int round = 0; round < rounds; ++round) {
        end.idle.push_back(Termination(chip, memory, onTheBus, nullptr, calls));
        for (const char* kind : Kinds)
            end.flooded[kind].push_back(Termination(chip, memory, onTheBus, kind, calls));
    }
    Print({mute, memoryKey, replug, end}, calls, rounds);
}

}  // namespace

int main(int argc, char** argv) {
    const int calls = argc > 2 ? std::max(8, std::atoi(argv[2])) : 5000;
    return bench::RunPanelBench(argc, argv, "flood_bench", 5,
                                [calls](int rounds) { Measure(rounds, calls); });
}
