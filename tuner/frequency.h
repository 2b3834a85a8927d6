#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirelkan {

// Synthesiser frequency in hertz: the station plus the intermediate frequency.
// Unbounded; every sum and difference wraps as 32-bit two's complement.
using Frequency = std::int32_t;

// 1 = sound on, 0 = muted.
using SoundBit = int;
inline constexpr SoundBit SoundOn = 1;
inline constexpr SoundBit SoundOff = 0;

inline constexpr Frequency ChannelStep = 50'000;
inline constexpr Frequency IfOffset = 10'700'000;
inline constexpr Frequency InitialFrequency = 115'700'000;

// a + b and a - b, wrapping instead of overflowing.
Frequency WrappingAdd(Frequency a, std::int32_t b);
Frequency WrappingSub(Frequency a, std::int32_t b);

std::int32_t WholeMhz(Frequency frequency);
std::int32_t TenthMhz(Frequency frequency);
std::int32_t Divider(Frequency frequency);

// "FM 105.0" for 115 700 000.
std::string DisplayText(Frequency frequency);
// Signed decimal, the form kept in station memory: "115700000".
std::string RawText(Frequency frequency);

// Reads the forms that station memory may hold: leading blanks, then an optional sign and
// decimal digits within 32 bits, or "$", "x", "X", "0x", "0X" and at most eight significant hex
// digits taken as a 32-bit pattern. Throws ConversionError for anything else.
Frequency FrequencyFromText(std::string_view text);
// The same forms, without a throw for anything else: the lit key is looked for in every slot
// after every command, and most slots may well be empty.
std::optional<Frequency> ReadFrequency(std::string_view text);

}  // namespace mirelkan
