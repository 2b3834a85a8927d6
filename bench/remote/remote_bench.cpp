// The same preset recall, started five ways, timed to its first request reaching an emulated
// FT245 and to its word being on the wire: a click on the window's key, MPRIS Next over the
// session bus from a client that is already connected, `playerctl next`, `mirelkan preset N`,
// and dbus-send making the call that mirelkan makes. Before the chip, the click is the radio's
// own work; the others add the session bus, and the last three the start of a client program.
//   remote_bench [rounds]

#include <QAbstractButton>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/panel_bench.h"
#include "front/plate_controls.h"
#include "link/ftdi_pin_port.h"
#include "memory/file_station_memory.h"
#include "panel/error_dialog.h"
#include "panel/form1.h"
#include "panel/information_box.h"
#include "panel/panel_fonts.h"
#include "remote/bus_names.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/private_session_bus.h"
#include "tests/support/temporary_directory.h"
#include "tests/usb/child_program.h"
#include "tests/usb/emulated_usb_bus.h"
#include "tests/usb/umockdev_preload.h"

namespace {

using namespace mirelkan;
using namespace mirelkan::bench;
using Clock = std::chrono::steady_clock;

constexpr auto Patience = std::chrono::seconds(10);
constexpr std::size_t WordPinStates = 97;

// Passes every call on to the adapter, noting when it was last opened and closed: the word is
// out then, and what a click does after it (saving the last frequency) is not the recall's way
// there.
class NotingPort final : public PinPort {
public:
    std::uint32_t Count() override { return port_.Count(); }
    // Once open, the chip has had the first requests (the interface claimed).
    bool Open() override {
        const bool open = port_.Open();
        opened = Clock::now();
        return open;
    }
    bool SetBitMode(std::uint8_t mask, std::uint8_t mode) override {
        return port_.SetBitMode(mask, mode);
    }
    bool Reset() override { return port_.Reset(); }
    bool PurgeTransmit() override { return port_.PurgeTransmit(); }
    bool Write(std::uint8_t pins) override { return port_.Write(pins); }
    void Close() override {
        port_.Close();
        closed = Clock::now();
    }
    Clock::time_point opened;
    Clock::time_point closed;

private:
    FtdiPinPort port_;
};

// Milliseconds from starting a recall to its first request reaching the chip, and to its word
// being on the wire with the chip released again.
struct Recall {
    double toChip;
    double toWord;
};

// A recall that another process makes, seen from the chip.
Recall TimeToWord(testing::EmulatedFt245& chip, const std::function<void()>& start) {
    chip.Clear();
    const Clock::time_point begin = Clock::now();
    start();
    double toChip = -1;
    for (;;) {
        if (toChip < 0 && !chip.Events().empty()) toChip = Milliseconds(Clock::now() - begin);
        // The pin states before the events: copying them is cheap, and the chip is left to work.
        if (chip.PinStates().size() >= WordPinStates) {
            const std::vector<testing::WireEvent> events = chip.Events();
            if (events.back() == testing::ReleaseInterface() &&
                !testing::DecodeLm7001(chip.PinStates()).empty())
                break;
        }
        if (Clock::now() - begin > Patience) throw std::runtime_error("no word on the wire");
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return {toChip, Milliseconds(Clock::now() - begin)};
}

void WaitForEnd(testing::ChildProgram& child) {
    const Clock::time_point begin = Clock::now();
    while (child.Running()) {
        if (Clock::now() - begin > Patience) throw std::runtime_error("a client did not end");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

struct Way {
    const char* name;
    std::vector<double> toChip;
    std::vector<double> toWord;

    void Add(const Recall& recall) {
        toChip.push_back(recall.toChip);
        toWord.push_back(recall.toWord);
    }
};

void Measure(int rounds) {
    testing::EmulatedUsbBus usb;
    testing::EmulatedFt245& chip = usb.AddFt245();
    testing::TemporaryDirectory config;
    testing::TemporaryDirectory runtime;
    const FileStationMemory memory(config.Path() / "mirelkan");
    // Eight presets, so that every recall tunes somewhere else.
    for (int key = 1; key <= PresetKeyCount; ++key)
        memory.SaveSlot(SlotOfPresetKey(key), std::to_string(98'200'000 + key * 1'000'000));
    testing::PrivateSessionBus sessionBus;

    Way click{"click on a preset key", {}, {}};
    {
        NotingPort port;
        Radio radio(port, memory);
        PrintedErrors errors;
        TForm1 form(radio, errors, {FirstFtdiAdapter, memory.KeyDirectory().string()});
        form.FormCreate();
        form.show();
        for (int round = 0; round < rounds; ++round) {
            auto* key = form.findChild<QAbstractButton*>(
                front::PresetKeyControl(round % PresetKeyCount + 1).name);
            const Clock::time_point begin = Clock::now();
            key->click();
            click.Add({Milliseconds(port.opened - begin), Milliseconds(port.closed - begin)});
        }
        form.hide();
    }

    const testing::ChildStart onTheBus{{{"QT_QPA_PLATFORM", "offscreen"},
                                        {"XDG_CONFIG_HOME", config.Path().string()},
                                        {"XDG_RUNTIME_DIR", runtime.Path().string()},
                                        {"DBUS_SESSION_BUS_ADDRESS", sessionBus.Address()}}};
    const auto withArguments = [&](std::vector<std::string> arguments) {
        testing::ChildStart start = onTheBus;
        start.arguments = std::move(arguments);
        return start;
    };
    testing::ChildProgram panel(MIRELKAN_EXECUTABLE, onTheBus);
    TimeToWord(chip, [] {});  // its start-up word
    QDBusConnection client =
        QDBusConnection::connectToBus(QString::fromStdString(sessionBus.Address()), "bench");
    if (!client.isConnected()) throw std::runtime_error("cannot reach the private session bus");

    Way call{"MPRIS Next, client connected", {}, {}};
    Way playerctl{"playerctl next", {}, {}};
    Way command{"mirelkan preset N", {}, {}};
    Way dbusSend{"dbus-send RecallPreset N", {}, {}};
    const QDBusMessage next = QDBusMessage::createMethodCall(
        PanelBusName, MprisPath, "org.mpris.MediaPlayer2.Player", "Next");
    for (int round = 0; round < rounds; ++round) {
        call.Add(TimeToWord(chip, [&] { client.asyncCall(next); }));
        std::unique_ptr<testing::ChildProgram> child;
        playerctl.Add(TimeToWord(chip, [&] {
            child = std::make_unique<testing::ChildProgram>(
                "/usr/bin/playerctl", withArguments({"--player=mirelkan", "next"}));
        }));
        WaitForEnd(*child);
        const std::string key = std::to_string(round % PresetKeyCount + 1);
        command.Add(TimeToWord(chip, [&] {
            child = std::make_unique<testing::ChildProgram>(MIRELKAN_EXECUTABLE,
                                                            withArguments({"preset", key}));
        }));
        WaitForEnd(*child);
        dbusSend.Add(TimeToWord(chip, [&] {
            testing::ChildStart start = withArguments(
                {"--session", "--print-reply", std::string("--dest=") + PanelBusName, RadioPath,
                 std::string(RadioInterface) + ".RecallPreset", "int32:" + key});
            // It prints the answer it waited for, as mirelkan waits for it.
            start.standardOutput = "/dev/null";
            child = std::make_unique<testing::ChildProgram>("/usr/bin/dbus-send", start);
        }));
        WaitForEnd(*child);
    }
    QDBusConnection::disconnectFromBus("bench");

    std::printf("One preset recall on an emulated FT245, median of %d rounds\n", rounds);
    std::printf("  %-30s %12s %12s %14s\n", "", "to the chip", "to the word", "the wire");
    for (const Way* way : {&click, &call, &playerctl, &command, &dbusSend})
        std::printf("  %-30s %9.3f ms %9.3f ms %11.3f ms\n", way->name, Median(way->toChip),
                    Median(way->toWord), Median(way->toWord) - Median(way->toChip));
    const double own = Median(click.toChip);
    std::printf("Before the chip is reached, as a multiple of the click's own work (%.3f ms):\n",
                own);
    for (const Way* way : {&call, &playerctl, &command, &dbusSend})
        std::printf("  %-30s %9.1fx\n", way->name, Median(way->toChip) / own);
    std::printf(
        "mirelkan preset N against dbus-send making the same call: %.2fx to the chip, "
        "%.2fx to the word\n",
        Median(command.toChip) / Median(dbusSend.toChip),
        Median(command.toWord) / Median(dbusSend.toWord));
    std::printf(
        "The wire's time is the emulated chip's; from another process each of its requests\n"
        "crosses to this one, so it is longer there than for the click.\n");
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunPanelBench(argc, argv, "remote_bench", 21, Measure);
}
