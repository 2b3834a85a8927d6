#pragma once

#include <cstdint>
#include <vector>

#include "link/pin_port.h"
#include "tuner/control_word.h"

namespace mirelkan {

// Pins of the FT245 wired to the LM7001's serial input. The LM7001 shifts in DATA on each rising
// edge of CL while CE is high, and takes the whole word when CE falls.
inline constexpr std::uint8_t EnablePin = 0x01;  // CE
inline constexpr std::uint8_t ClockPin = 0x02;   // CL
inline constexpr std::uint8_t DataPin = 0x04;    // DATA
// Raised in the byte that drops CE after the 24th bit: the board's end-of-word line.
inline constexpr std::uint8_t WordEndPin = 0x10;

inline constexpr std::uint8_t AllPinsOutput = 0xFF;
inline constexpr std::uint8_t AsyncBitBangMode = 0x01;

// 4 pin states per character, each half-bit written twice, then WordEndPin alone: 97 bytes.
// Nothing paces the pins but the writes themselves, so each level is written twice to hold it
// for two writes: DATA stands still well before CL rises and after, as the LM7001 needs.
std::vector<std::uint8_t> PinStatesFor(const ControlWord& word);

std::uint32_t CountDevices(PinPort& port);

// One cycle from open to close on the first adapter. Statuses are not examined; when the
// adapter cannot be opened nothing more is done and nothing is reported.
void TransmitWord(PinPort& port, const ControlWord& word);

}  // namespace mirelkan
