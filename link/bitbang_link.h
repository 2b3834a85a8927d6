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

// One cycle from open to close on the first adapter. Statuses are not examined; when the
// adapter cannot be opened nothing more is done and nothing is reported.
void TransmitWord(PinPort& port, const ControlWord& word);

}  // namespace mirelkan
