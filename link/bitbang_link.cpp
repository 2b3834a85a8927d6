/*
 * Turns a control word into pin bytes and writes them through a PinPort, one byte a call.
 * TransmitWord prepares the opened port, writes what PinStatesFor gives and reports how far it
 * got.
 */
#include "link/bitbang_link.h"

namespace mirelkan {

std::vector<std::uint8_t> PinStatesFor(const ControlWord& word) {
    std::vector<std::uint8_t> states;
    states.reserve(word.size() * 4 + 1);
    for (char character : word) {
        // '0' gives 0x01, 0x01, 0x03, 0x03; any other character counts as a one and gives 0x05,
        // 0x05, 0x07, 0x07.
        const std::uint8_t data = character == '0' ? 0 : DataPin;
        const std::uint8_t clockLow = EnablePin | data;
        const std::uint8_t clockHigh = clockLow | ClockPin;
        states.insert(states.end(), {clockLow, clockLow, clockHigh, clockHigh});
    }
    states.push_back(WordEndPin);
    return states;
}

std::uint32_t CountDevices(PinPort& port) { return port.Count(); }

Delivery TransmitWord(PinPort& port, const ControlWord& word) {
    if (!port.Open()) return port.AccessDenied() ? Delivery::NoAccess : Delivery::NoAdapter;
    const auto writeAll = [&] {
        if (!port.SetBitMode(AllPinsOutput, AsyncBitBangMode) || !port.Reset() ||
            !port.PurgeTransmit())
            return false;
        for (std::uint8_t pins : PinStatesFor(word))
            if (!port.Write(pins)) return false;
        return true;
    };
    // A failure returns from the lambda only, so Close below runs either way.
    const bool written = writeAll();
    port.Close();
    return written ? Delivery::Delivered : Delivery::CutOff;
}

}  // namespace mirelkan
