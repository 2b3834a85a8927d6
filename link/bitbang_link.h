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

// How far a word got to the synthesiser.
enum class Delivery {
    Delivered,  // every pin state was written
    NoAdapter,  // no adapter could be opened: nothing was written
    NoAccess,   // the adapter is there but this user may not open it: nothing was written
    CutOff,     // the adapter failed once open, as when pulled out: the word is incomplete
};

// One cycle from open to close on the adapter the port drives. The first call the adapter fails
// ends the transmission: nothing more is written into a device that has gone, and it is closed
// if it was opened.
Delivery TransmitWord(PinPort& port, const ControlWord& word);

}  // namespace mirelkan
