// The tuner board pulled and plugged back in, timed from the replug's uevent to the last byte of
// the word on the wire, next to a click on a step key timed to its last byte in the same run.
// The panel runs here, on an FT245 on an emulated bus, watching udev as the program does; the
// replug's time is mostly the wait for the bus to fall quiet, which is what lets a reset's burst
// of arrivals give one word.
//   replug_bench [cycles]

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <vector>

#include "bench/support/panel_bench.h"
#include "bench/support/timed_pin_port.h"
#include "memory/file_station_memory.h"
#include "panel/board_follower.h"
#include "panel/error_dialog.h"
#include "panel/form1.h"
#include "panel/information_box.h"
#include "panel/panel_fonts.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/temporary_directory.h"
#include "tests/usb/emulated_usb_bus.h"
#include "tests/usb/umockdev_preload.h"

namespace {

using namespace mirelkan;
using namespace mirelkan::bench;
using Clock = std::chrono::steady_clock;

constexpr int Patience = 10'000;

std::size_t Words(const testing::EmulatedFt245& chip) {
    return testing::DecodeLm7001(chip.PinStates()).size();
}

void Measure(int cycles) {
    testing::EmulatedUsbBus usb;
    testing::EmulatedFt245& chip = usb.AddFt245();
    testing::TemporaryDirectory config;
    const FileStationMemory memory(config.Path() / "mirelkan");
    bench::TimedPinPort port;
    Radio radio(port, memory);
    AdapterWatch watch(std::nullopt);
    BoardFollower follower(radio, watch);
    PrintedErrors errors;
    TForm1 form(radio, errors, {FirstFtdiAdapter, memory.KeyDirectory().string()});
    form.FormCreate();
    form.show();
    auto* step = form.findChild<QAbstractButton*>("BitBtn3");

    std::vector<double> replug;
    std::vector<double> click;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        usb.Unplug(chip);
        if (!QTest::qWaitFor([&] { return radio.AdapterCount() == 0; }, Patience))
            throw std::runtime_error("the board was not seen to leave");
        const std::size_t before = Words(chip);
        const Clock::time_point plugged = Clock::now();
        usb.Replug(chip);
        if (!QTest::qWaitFor([&] { return Words(chip) > before; }, Patience))
            throw std::runtime_error("no word after the replug");
        replug.push_back(Milliseconds(port.LastByte() - plugged));

        const Clock::time_point clicked = Clock::now();
        step->click();
        click.push_back(Milliseconds(port.LastByte() - clicked));
    }
    form.hide();

    std::printf("The board plugged back in, median of %d cycles, on an emulated FT245\n", cycles);
    std::printf("  %-44s %9.1f ms\n", "replug uevent to the word's last byte", Median(replug));
    std::printf("  %-44s %9.1f ms\n", "click on a step key to the word's last byte", Median(click));
    std::printf("  %-44s %9.1f ms\n", "replug, beyond the click", Median(replug) - Median(click));
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunPanelBench(argc, argv, "replug_bench", 21, Measure);
}
