/*
 * Drives TransmitWord with a recording port in place of an adapter and checks the calls and bytes
 * it makes. The first tests fix their exact order and pattern; the failure suite breaks one call
 * per case, then sends the word again on the same port. The last suite builds words with
 * BuildControlWord, sends them and decodes the recorded bytes, so builder, transmission and
 * decoder must agree.
 */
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

// from + count must not exceed the size, which the callers ensure by asserting the length first.
Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t count) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

TEST(TransmitWord, OneCycleFromOpenToCloseWithNinetySevenSingleByteWrites) {
    RecordingPinPort port;
    EXPECT_EQ(TransmitWord(port, "010100001001000010000011"), Delivery::Delivered);

    const auto& events = port.Events();
    // Four calls of preparation, 97 writes and the close. ASSERT stops the test on a mismatch,
    // because the indexing below relies on these events being there.
    ASSERT_EQ(events.size(), 4u + 97u + 1u);
    EXPECT_EQ(events[0], RecordingPinPort::Event{Call::Open});
    EXPECT_EQ(events[1], (RecordingPinPort::Event{Call::SetBitMode, 0xFF, 0x01}));
    EXPECT_EQ(events[2], RecordingPinPort::Event{Call::Reset});
    EXPECT_EQ(events[3], RecordingPinPort::Event{Call::PurgeTransmit});
    EXPECT_EQ(events.back(), RecordingPinPort::Event{Call::Close});

    const Bytes written = port.Written();
    ASSERT_EQ(written.size(), 97u);
    // Each bit takes four bytes, so 24 * 4 = 96, plus one to end the word. The word starts with 0
    // and 1: the 0 gives 01 01 03 03, and the 1 gives the same bytes with 0x04 added.
    EXPECT_EQ(Slice(written, 0, 8), (Bytes{0x01, 0x01, 0x03, 0x03, 0x05, 0x05, 0x07, 0x07}));
    // Offset 92 = 23 * 4 is where the last bit starts. It is a 1, and the ending 0x10 follows it.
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
    EXPECT_EQ(TransmitWord(port, "010100001001000010000011"), Delivery::NoAdapter);
    // No close is expected, since nothing was opened.
    EXPECT_EQ(port.Events(), std::vector<RecordingPinPort::Event>{{Call::Open}});
}

// The adapter fails one call of a transmission, as a board pulled out at that moment does.
struct FailingCall {
    RecordingPinPort::Failure failure;
    Delivery delivery;
    std::size_t callsMade;  // up to the failing one, which is made; the close comes after
};

// gtest finds this overload through the argument's type and prints the parameter with it instead
// of as raw bytes.
void PrintTo(const FailingCall& failing, std::ostream* out) {
    *out << "call " << static_cast<int>(failing.failure.call) << " #" << failing.failure.nth;
}

class AdapterFailing : public ::testing::TestWithParam<FailingCall> {};

TEST_P(AdapterFailing, EndsTheTransmissionThereClosesWhatWasOpenedAndTheNextOneIsWhole) {
    const ControlWord word = "010100001001000010000011";
    RecordingPinPort port;
    port.failure = GetParam().failure;

    EXPECT_EQ(TransmitWord(port, word), GetParam().delivery);
    const auto& events = port.Events();
    const bool opened = GetParam().delivery != Delivery::NoAdapter;
    // A failure at write 48 makes 4 + 48 = 52 calls, the failing one included, and the close
    // brings the events to 53. A failed open adds no close.
    ASSERT_EQ(events.size(), GetParam().callsMade + (opened ? 1 : 0));
    EXPECT_EQ(events[GetParam().callsMade - 1].call, GetParam().failure.call);
    EXPECT_EQ(port.OpenCloseCycles(), opened ? 1 : 0);
    if (opened) {
        EXPECT_EQ(events.back(), RecordingPinPort::Event{Call::Close});
    }
    // This holds even when write 97 fails: all 24 bits have gone out by then, but without the
    // final 0x10 the word is not latched.
    EXPECT_TRUE(DecodeLm7001(port.Written()).empty());

    // Dropping the first recording means the word decoded below can come from the second
    // transmission alone.
    port.Clear();
    EXPECT_EQ(TransmitWord(port, word), Delivery::Delivered);
    const auto latched = DecodeLm7001(port.Written());
    ASSERT_EQ(latched.size(), 1u);
    EXPECT_EQ(latched[0].bits, word);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, AdapterFailing,
                         ::testing::Values(FailingCall{{Call::Open}, Delivery::NoAdapter, 1},
                                           FailingCall{{Call::SetBitMode}, Delivery::CutOff, 2},
                                           FailingCall{{Call::Reset}, Delivery::CutOff, 3},
                                           FailingCall{{Call::PurgeTransmit}, Delivery::CutOff, 4},
                                           FailingCall{{Call::Write, 1}, Delivery::CutOff, 5},
                                           FailingCall{{Call::Write, 48}, Delivery::CutOff, 52},
                                           FailingCall{{Call::Write, 97}, Delivery::CutOff, 101}));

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
    // The bits above are compared with the very word that was sent. This compares the decoded
    // divider with one computed afresh from the frequency, so a misplaced field in the word would
    // show.
    EXPECT_EQ(latched[0].Divider(), Divider(station.frequency));
    EXPECT_EQ(latched[0].SoundBit(), station.soundBit == SoundOn ? '1' : '0');
}

// Each frequency comes both with sound and muted, so the sound bit is checked in both states
// beside the same divider.
INSTANTIATE_TEST_SUITE_P(
    Stations, SynthesiserLatch,
    ::testing::Values(Station{115'700'000, SoundOn}, Station{115'700'000, SoundOff},
                      Station{98'200'000, SoundOn}, Station{98'200'000, SoundOff},
                      Station{118'700'000, SoundOn}, Station{118'700'000, SoundOff}));

}  // namespace
}  // namespace mirelkan
