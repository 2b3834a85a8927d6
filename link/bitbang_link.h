#pragma once

#include <cstdint>
#include <vector>

#include "link/pin_port.h"
#include "tuner/control_word.h"

namespace mirelkan {

// Pins of the FT245 wired to the LM7001.
inline constexpr std::uint8_t EnablePin = 0x01;
inline constexpr std::uint8_t ClockPin = 0x02;
inline constexpr std::uint8_t DataPin = 0x04;
inline constexpr std::uint8_t WordEndPin = 0x10;

inline constexpr std::uint8_t AllPinsOutput = 0xFF;
inline constexpr std::uint8_t AsyncBitBangMode = 0x01;

// 4 pin states per character, each half-bit written twice, then WordEndPin alone: 97 bytes.
std::vector<std::uint8_t> PinStatesFor(const ControlWord& word);

std::uint32_t CountDevices(PinPort& port);

// How far a word got to the synthesiser.
enum class Delivery {
    Delivered,  // every pin state was written
    NoAdapter,  // no adapter could be opened: nothing was written
    CutOff,     // the adapter failed once open, as when pulled out: the word is incomplete
};

// One cycle from open to close on the adapter the port drives. The first call the adapter fails
// ends the transmission: nothing more is written into a device that has gone, and it is closed
// if it was opened.
Delivery TransmitWord(PinPort& port, const ControlWord& word);

}  // namespace mirelkan
