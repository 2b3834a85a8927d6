// Time of one Retune with the real file store (flush to disk included), next to the same
// steps without the store write, so that the store's share of a retune is visible.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "memory/file_station_memory.h"
#include "radio/readouts.h"
#include "radio/tuning_sequences.h"
#include "tests/support/recording_pin_port.h"
#include "tests/support/temporary_directory.h"

namespace {

using namespace mirelkan;
using Clock = std::chrono::steady_clock;

// Runs two loops of timed steps over one shared tuner, port and readouts, the first ending each
// step in Retune and the second in ShowAndSend, then prints the two medians and their relation.
// The readouts here draw nothing and only add up text lengths. That sum decides the exit status,
// so a run in which no text was shown fails.
class DiscardingReadouts final : public Readouts {
public:
    void ShowFrequencyDisplay(const std::string& text) override { shown_ += text.size(); }
    void ShowControlWord(const std::string& word) override { shown_ += word.size(); }
    void ShowRawText(const std::string& text) override { shown_ += text.size(); }
    std::size_t Shown() const { return shown_; }

private:
    std::size_t shown_ = 0;
};

template <typename Step>
double MedianMicroseconds(int rounds, testing::RecordingPinPort& port, Step step) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        // Emptied before the clock starts, so neither the clearing nor the recordings of earlier
        // rounds count.
        port.Clear();
        const auto start = Clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    // Sorts only as far as the median needs; for 400 rounds that is index 200, the upper of the
    // two middle times. At least one round is required.
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    return times[rounds / 2];
}

}  // namespace

int main() {
    constexpr int Rounds = 400;
    testing::TemporaryDirectory root;
    FileStationMemory memory(root.Path());
    testing::RecordingPinPort port;
    DiscardingReadouts readouts;
    TuningSequences tuner(port, memory, readouts);

    const double withStore = MedianMicroseconds(Rounds, port, [&] {
        tuner.StepBy(ChannelStep * 2);
        tuner.Retune();
    });
    const double withoutStore = MedianMicroseconds(Rounds, port, [&] {
        tuner.StepBy(ChannelStep * 2);
        ShowAndSend(tuner.CurrentFrequency(), tuner.CurrentSoundBit(), readouts, port);
    });

    std::printf("store: %s (temporary directory)\n", root.Path().c_str());
    std::printf("rounds: %d each, medians\n", Rounds);
    std::printf("retune with store write:    %10.2f us\n", withStore);
    std::printf("retune without store write: %10.2f us\n", withoutStore);
    std::printf("store write share:          %10.1f %%\n",
                100.0 * (withStore - withoutStore) / withStore);
    std::printf("with / without:             %10.1f x\n", withStore / withoutStore);
    return readouts.Shown() > 0 ? 0 : 1;
}
