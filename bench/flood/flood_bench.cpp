// A flood of 5000 Tune calls queued at once from one client, against a key press and a SIGTERM.
// The key press: the panel in this process on an emulated FT245, its MUTE key (which clocks two
// words) or its MEMORY key (which clocks none) clicked the moment the flood has been sent, timed
// to the key's state showing. The SIGTERM: the real mirelkan as the
// panel, terminated the moment the flood has been sent, timed to its end. Each also idle, with no
// flood, in the same run; the flood's last word and slot 10 are checked after each close.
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
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "link/ftdi_pin_port.h"
#include "memory/file_station_memory.h"
#include "panel/error_dialog.h"
#include "panel/form1.h"
#include "panel/information_box.h"
#include "panel/panel_fonts.h"
#include "radio/night_face.h"
#include "radio/radio.h"
#include "remote/bus_names.h"
#include "remote/remote_control.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/private_session_bus.h"
#include "tests/support/temporary_directory.h"
#include "tests/usb/child_program.h"
#include "tests/usb/emulated_usb_bus.h"
#include "tests/usb/umockdev_preload.h"

namespace {

using namespace mirelkan;
using Clock = std::chrono::steady_clock;

constexpr auto Patience = std::chrono::seconds(120);
constexpr int LastCall = 98'300'000;

class PrintedErrors final : public ErrorReporter {
public:
    void ShowError(const QString& text) override {
        throw std::runtime_error("the panel reported: " + text.toStdString());
    }
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string FileText(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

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
    Flood(const testing::ChildStart& onTheBus, int calls) {
        testing::ChildStart start = onTheBus;
        start.arguments = {"tune", std::to_string(calls)};
        start.standardOutput = output_.Path() / "flood";
        path_ = start.standardOutput;
        child_ = std::make_unique<testing::ChildProgram>(FLOOD_CALLS_EXECUTABLE, start);
    }
    bool Sent() const { return FileText(path_).starts_with("sent"); }
    bool Ended() { return !child_->Running(); }
    std::string Output() const { return FileText(path_); }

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

// Milliseconds from the flood being sent (or, idle, from now) to a click on the key showing; the
// click is queued behind whatever the bus has queued by then, as a key press from the window
// system waits behind it. The key is let up again afterwards.
double KeyPress(const testing::ChildStart& onTheBus, Radio& radio, TForm1& form,
                const LatchingKey& key, int calls) {
    KeyWatch watch(radio, key);
    radio.AddObserver(watch);
    std::optional<Flood> flood;
    if (calls > 0) {
        flood.emplace(onTheBus, calls);
        ServeUntil(
            Panel::Here, [&] { return flood->Sent(); }, "the flood was not sent");
    }
    auto* button = form.findChild<QAbstractButton*>(key.name);
    const Clock::time_point pressed = Clock::now();
    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
    ServeUntil(
        Panel::Here, [&] { return watch.down.has_value(); }, "the key press never showed");
    const double shown = Milliseconds(*watch.down - pressed);
    if (flood) {
        ServeUntil(
            Panel::Here, [&] { return flood->Ended(); }, "the flood was not answered");
        if (flood->Output().find("failed 0") == std::string::npos)
            throw std::runtime_error("flood: " + flood->Output());
    }
    radio.RemoveObserver(watch);
    button->click();
    return shown;
}

// Milliseconds from SIGTERM to the panel's end, sent as soon as the flood has been (idle: as soon
// as the panel's start-up word is out). Checks that the panel closed as it should.
double Termination(testing::EmulatedFt245& chip, const FileStationMemory& memory,
                   const testing::ChildStart& onTheBus, int calls) {
    chip.Clear();
    testing::ChildProgram panel(MIRELKAN_EXECUTABLE, onTheBus);
    ServeUntil(
        Panel::Elsewhere, [&] { return !testing::DecodeLm7001(chip.PinStates()).empty(); },
        "the panel sent no word at its start");
    // Answering on the bus once it has its name.
    std::optional<Flood> flood;
    if (calls > 0) {
        flood.emplace(onTheBus, calls);
        ServeUntil(
            Panel::Elsewhere, [&] { return flood->Sent(); }, "the flood was not sent");
    }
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

    std::vector<double> idleMute, floodMute, idleMemory, floodMemory, idleEnd, floodEnd;
    {
        QDBusConnection panelBus = QDBusConnection::connectToBus(
            QString::fromStdString(sessionBus.Address()), "bench-panel");
        if (!panelBus.registerService(PanelBusName))
            throw std::runtime_error("cannot take the panel's name on the private bus");
        FtdiPinPort port;
        Radio radio(port, memory);
        PrintedErrors errors;
        NightFace night(radio.Memory(), LocalMinuteOfDay);
        RemoteControl remote(panelBus, radio, night, errors, [] {});
        TForm1 form(radio, remote.WindowErrors(),
                    {FirstFtdiAdapter, memory.KeyDirectory().string()});
        form.FormCreate();
        form.show();
        for (int round = 0; round < rounds; ++round) {
            idleMute.push_back(KeyPress(onTheBus, radio, form, Mute, 0));
            floodMute.push_back(KeyPress(onTheBus, radio, form, Mute, calls));
            idleMemory.push_back(KeyPress(onTheBus, radio, form, Memory, 0));
            floodMemory.push_back(KeyPress(onTheBus, radio, form, Memory, calls));
            if (radio.CurrentFrequency() != LastCall)
                throw std::runtime_error("the panel did not end on the flood's last call");
        }
        form.hide();
        panelBus.unregisterService(PanelBusName);
    }
    QDBusConnection::disconnectFromBus("bench-panel");

    for (int round = 0; round < rounds; ++round) {
        idleEnd.push_back(Termination(chip, memory, onTheBus, 0));
        floodEnd.push_back(Termination(chip, memory, onTheBus, calls));
    }

    std::printf("%d Tune calls queued at once from one client, median of %d rounds\n", calls,
                rounds);
    std::printf("  %-40s %10s %10s %8s\n", "", "idle", "flood", "ratio");
    const auto row = [](const char* name, const std::vector<double>& idle,
                        const std::vector<double>& flood) {
        std::printf("  %-40s %7.1f ms %7.1f ms %7.1fx\n", name, Median(idle), Median(flood),
                    Median(flood) / Median(idle));
    };
    row("MUTE pressed, to the radio muted", idleMute, floodMute);
    row("MEMORY pressed, to MEMORY lit", idleMemory, floodMemory);
    row("SIGTERM, to the panel's end", idleEnd, floodEnd);
    std::printf(
        "Every flood call was answered; each close left the muted word last on the wire\n"
        "and slot 10 holding its frequency.\n");
}

}  // namespace

int main(int argc, char** argv) {
    testing::RestartUnderUmockdevPreload(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int calls = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5000;
    QApplication application(argc, argv);
    LoadPanelFonts();
    try {
        Measure(rounds, calls);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "flood_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
