#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "link/ftdi_pin_port.h"

namespace mirelkan::bench {

// The first FT245 adapter through libftdi1, noting when each word's last byte was taken: the
// moment the chip has the word.
class TimedPinPort final : public PinPort {
public:
    using Clock = std::chrono::steady_clock;

    std::uint32_t Count() override;
    bool Open() override;
    bool SetBitMode(std::uint8_t mask, std::uint8_t mode) override {
        return port_.SetBitMode(mask, mode);
    }
    bool Reset() override { return port_.Reset(); }
    bool PurgeTransmit() override { return port_.PurgeTransmit(); }
    bool Write(std::uint8_t pins) override;
    void Close() override;
    void BeginSession() override { port_.BeginSession(); }
    void EndSession() override { port_.EndSession(); }

    // When the last byte of each word that reached the chip was taken, oldest first.
    const std::vector<Clock::time_point>& WordEnds() const { return wordEnds_; }
    // The same of the words sent straight after a count that found an adapter: the start's, and
    // each the board is sent on coming back, as against the words of the commands meanwhile.
    const std::vector<Clock::time_point>& CountedWordEnds() const { return countedWordEnds_; }
    Clock::time_point LastByte() const { return lastByte_; }

private:
    FtdiPinPort port_;
    bool written_ = false;
    bool counted_ = false;
    Clock::time_point lastByte_;
    std::vector<Clock::time_point> wordEnds_;
    std::vector<Clock::time_point> countedWordEnds_;
};

}  // namespace mirelkan::bench
