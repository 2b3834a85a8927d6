#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "link/bitbang_link.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/recording_pin_port.h"
#include "tuner/control_word.h"

namespace mirelkan {
namespace {

using testing::DecodeLm7001;
using testing::RecordingPinPort;
using Call = RecordingPinPort::Call;
using Bytes = std::vector<std::uint8_t>;

Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t count) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

TEST(TransmitWord, OneCycleFromOpenToCloseWithNinetySevenSingleByteWrites) {
    RecordingPinPort port;
    TransmitWord(port, "010100001001000010000011");

    const auto& events = port.Events();
    ASSERT_EQ(events.size(), 4u + 97u + 1u);
    EXPECT_EQ(events[0], RecordingPinPort::Event{Call::Open});
    EXPECT_EQ(events[1], (RecordingPinPort::Event{Call::SetBitMode, 0xFF, 0x01}));
    EXPECT_EQ(events[2], RecordingPinPort::Event{Call::Reset});
    EXPECT_EQ(events[3], RecordingPinPort::Event{Call::PurgeTransmit});
    EXPECT_EQ(events.back(), RecordingPinPort::Event{Call::Close});

    const Bytes written = port.Written();
    ASSERT_EQ(written.size(), 97u);
    EXPECT_EQ(Slice(written, 0, 8), (Bytes{0x01, 0x01, 0x03, 0x03, 0x05, 0x05, 0x07, 0x07}));
    EXPECT_EQ(Slice(written, 92, 5), (Bytes{0x05, 0x05, 0x07, 0x07, 0x10}));
}

TEST(TransmitWord, AllZeroWordCyclesTheZeroBitThenEndsTheWord) {
    RecordingPinPort port;
    TransmitWord(port, ControlWord(24, '0'));

    Bytes expected;
    for (int bit = 0; bit < 24; ++bit) expected.insert(expected.end(), {0x01, 0x01, 0x03, 0x03});
    expected.push_back(0x10);
    EXPECT_EQ(port.Written(), expected);
}

TEST(TransmitWord, WithoutAnAdapterStopsAfterTheFailedOpen) {
    RecordingPinPort port;
    port.devices = 0;
    TransmitWord(port, "010100001001000010000011");
    EXPECT_EQ(port.Events(), std::vector<RecordingPinPort::Event>{{Call::Open}});
}

struct Station {
    Frequency frequency;
    SoundBit soundBit;
};

void PrintTo(const Station& s, std::ostream* out) {
    *out << s.frequency << (s.soundBit == SoundOn ? " on" : " muted");
}

class SynthesiserLatch : public ::testing::TestWithParam<Station> {};

TEST_P(SynthesiserLatch, ReadsBackTheWordDividerAndSoundBit) {
    const Station station = GetParam();
    const ControlWord word = BuildControlWord(station.frequency, station.soundBit);
    RecordingPinPort port;
    TransmitWord(port, word);

    const auto latched = DecodeLm7001(port.Written());
    ASSERT_EQ(latched.size(), 1u);
    EXPECT_EQ(latched[0].bits, word);
    EXPECT_EQ(latched[0].Divider(), Divider(station.frequency));
    EXPECT_EQ(latched[0].SoundBit(), station.soundBit == SoundOn ? '1' : '0');
}

INSTANTIATE_TEST_SUITE_P(
    Stations, SynthesiserLatch,
    ::testing::Values(Station{115'700'000, SoundOn}, Station{115'700'000, SoundOff},
                      Station{98'200'000, SoundOn}, Station{98'200'000, SoundOff},
                      Station{118'700'000, SoundOn}, Station{118'700'000, SoundOff}));

}  // namespace
}  // namespace mirelkan
