// One Retune through the real libftdi1 backend against an FT245 on an emulated USB bus: what
// goes on the wire, and the time of the 97 writes next to the program's own work in the same
// retune, so that the program's share of a retune is visible.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <vector>

#include "link/ftdi_pin_port.h"
#include "memory/file_station_memory.h"
#include "radio/readouts.h"
#include "radio/tuning_sequences.h"
#include "tests/support/temporary_directory.h"
#include "tests/usb/emulated_usb_bus.h"
#include "tests/usb/umockdev_preload.h"

namespace {

using namespace mirelkan;
using Clock = std::chrono::steady_clock;

// Runs the call, adding its time to total.
template <typename Call>
auto Timed(Clock::duration& total, Call call) {
    // The time is added in the destructor, after the call's result has been formed. That lets one
    // template serve calls that return a value and calls that return nothing, and it counts a call
    // that throws as well.
    struct Stopwatch {
        Clock::duration& total;
        Clock::time_point start = Clock::now();
        ~Stopwatch() { total += Clock::now() - start; }
    } stopwatch{total};
    return call();
}

// Passes every call on, timing the writes apart from the other calls on the adapter, and
// noting when the adapter was closed: all that follows in a retune is the save.
class TimedPinPort final : public PinPort {
public:
    explicit TimedPinPort(PinPort& port) : port_(port) {}

    // Passed on untimed: a count made during a retune would fall into the program's own work.
    std::uint32_t Count() override { return port_.Count(); }
    bool Open() override {
        return Timed(otherCalls_, [&] { return port_.Open(); });
    }
    bool SetBitMode(std::uint8_t mask, std::uint8_t mode) override {
        return Timed(otherCalls_, [&] { return port_.SetBitMode(mask, mode); });
    }
    bool Reset() override {
        return Timed(otherCalls_, [&] { return port_.Reset(); });
    }
    bool PurgeTransmit() override {
        return Timed(otherCalls_, [&] { return port_.PurgeTransmit(); });
    }
    bool Write(std::uint8_t pins) override {
        return Timed(writes_, [&] { return port_.Write(pins); });
    }
    void Close() override {
        Timed(otherCalls_, [&] { port_.Close(); });
        // Taken after the timed close has returned, so the close counts among the other calls and
        // not in the save. If the port is closed more than once, the last time stands.
        closed_ = Clock::now();
    }

    // Leaves closed_ as it is. The save time is therefore right only if the retune being measured
    // closes the port itself; otherwise an earlier round's time would be used.
    void Clear() { writes_ = otherCalls_ = {}; }
    Clock::duration Writes() const { return writes_; }
    Clock::duration OtherCalls() const { return otherCalls_; }
    Clock::time_point Closed() const { return closed_; }

private:
    PinPort& port_;
    Clock::duration writes_{};
    Clock::duration otherCalls_{};
    Clock::time_point closed_{};
};

// Stores the texts without drawing them, so a retune's own work includes handing over the readouts
// but no painting.
class KeptReadouts final : public Readouts {
public:
    void ShowFrequencyDisplay(const std::string& text) override { display_ = text; }
    void ShowControlWord(const std::string& word) override { word_ = word; }
    void ShowRawText(const std::string& text) override { raw_ = text; }

private:
    std::string display_, word_, raw_;
};

struct Retune {
    std::size_t controlTransfers = 0;
    std::size_t bulkOutTransfers = 0;
    double writes = 0;      // ms
    double otherCalls = 0;  // ms: open, set-bitmode, reset, purge, close
    double ownWork = 0;     // ms
    double save = 0;        // ms
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Takes a pointer to a member, so one function serves the counts and the times alike. The list
// must not be empty. nth_element puts only the middle value in its place: of 31 values that is
// index 15, with 15 on either side, and of an even number it is the upper of the middle two.
template <typename Field>
double Median(const std::vector<Retune>& retunes, Field field) {
    std::vector<double> values;
    for (const Retune& retune : retunes) values.push_back(static_cast<double>(retune.*field));
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The locals are destroyed in reverse order, so the tuner goes before the port, memory and
// readouts it was given, and the emulated bus outlasts the adapter's backend.
std::vector<Retune> Measure(int rounds) {
    testing::EmulatedUsbBus bus;
    testing::EmulatedFt245& chip = bus.AddFt245();
    testing::TemporaryDirectory root;
    FileStationMemory memory(root.Path());
    FtdiPinPort ftdi;
    TimedPinPort port(ftdi);
    KeptReadouts readouts;
    TuningSequences tuner(port, memory, readouts);

    std::vector<Retune> retunes;
    for (int i = 0; i < rounds; ++i) {
        // Moves the frequency on between rounds. Both records are cleared after it, so its
        // transfers and times stay out of the retune that follows.
        tuner.StepBy(ChannelStep * 2);
        chip.Clear();
        port.Clear();
        const auto start = Clock::now();
        tuner.Retune();
        const auto end = Clock::now();

        Retune retune;
        for (const testing::WireEvent& event : chip.Events()) {
            if (event.kind == testing::WireEvent::Kind::Control) ++retune.controlTransfers;
            if (event.kind == testing::WireEvent::Kind::BulkOut) ++retune.bulkOutTransfers;
        }
        retune.writes = Milliseconds(port.Writes());
        retune.otherCalls = Milliseconds(port.OtherCalls());
        retune.save = Milliseconds(end - port.Closed());
        // What is left of the whole time once the three measured parts are taken out. They do not
        // overlap, since the save starts where the last close ended: a retune of 10 ms with 6 ms
        // of writes, 2.5 ms of other calls and 0.5 ms of save leaves 1 ms.
        retune.ownWork =
            Milliseconds(end - start) - retune.writes - retune.otherCalls - retune.save;
        retunes.push_back(retune);
    }
    return retunes;
}

}  // namespace

int main(int, char** argv) {
    // Comes before the bus or the adapter is made, because a preloaded library takes effect only
    // in a process started with it.
    testing::RestartUnderUmockdevPreload(argv);
    constexpr int Rounds = 31;
    std::vector<Retune> retunes;
    try {
        retunes = Measure(Rounds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "emulated bus: %s\n", error.what());
        return 1;
    }

    // Each figure is the median of its own column and may come from a different round, so the
    // printed times need not add up to one retune.
    const double writes = Median(retunes, &Retune::writes);
    const double ownWork = Median(retunes, &Retune::ownWork);
    std::printf("One retune through libftdi1 on an emulated FT245, median of %d rounds\n", Rounds);
    std::printf("on the wire, open included: %.0f control transfers, %.0f bulk-OUT transfers\n",
                Median(retunes, &Retune::controlTransfers),
                Median(retunes, &Retune::bulkOutTransfers));
    std::printf("the 97 writes:                      %10.3f ms\n", writes);
    std::printf("open, set-up and close of the chip: %10.3f ms\n",
                Median(retunes, &Retune::otherCalls));
    std::printf("the program's own work:             %10.3f ms\n", ownWork);
    std::printf("  (texts, control word, pin states, readouts)\n");
    std::printf("saving slot 10:                     %10.3f ms\n", Median(retunes, &Retune::save));
    // A ratio of the two medians, not the median of each round's ratio: 0.05 ms of own work
    // against 10 ms of writes prints 0.5000 %.
    std::printf("own work / the 97 writes:           %10.4f %%\n", 100.0 * ownWork / writes);
}
