#include "radio/tuner.h"

#include "link/bitbang_link.h"
#include "memory/station_memory.h"
#include "radio/readouts.h"
#include "tuner/control_word.h"

namespace mirelkan {

std::string ShowAndSend(Frequency frequency, SoundBit soundBit, Readouts& readouts, PinPort& port) {
    const std::string display = DisplayText(frequency);
    const std::string raw = RawText(frequency);
    const ControlWord word = BuildControlWord(frequency, soundBit);
    readouts.ShowFrequencyDisplay(display);
    readouts.ShowControlWord(word);
    readouts.ShowRawText(raw);
    TransmitWord(port, word);
    return raw;
}

Tuner::Tuner(PinPort& port, const StationMemory& memory, Readouts& readouts)
    : port_(port), memory_(memory), readouts_(readouts) {}

void Tuner::StepBy(std::int32_t hertz) { frequency_ = WrappingAdd(frequency_, hertz); }

void Tuner::SetSoundBit(SoundBit soundBit) {
    soundBit_ = soundBit == SoundOff ? SoundOff : SoundOn;
}

void Tuner::Retune() {
    memory_.SaveSlot(LastFrequencySlot, ShowAndSend(frequency_, soundBit_, readouts_, port_));
}

void Tuner::RecallSlot(int slot) { TuneToText(memory_.LoadSlot(slot)); }

void Tuner::RecallLastFrequency() {
    const std::string text = memory_.LoadSlot(LastFrequencySlot);
    if (text.empty())
        Retune();
    else
        TuneToText(text);
}

void Tuner::TuneToText(const std::string& text) {
    readouts_.ShowRawText(text);
    // Parsed before the assignment: a text that throws leaves frequency_ untouched, while the raw
    // readout already shows that text.
    frequency_ = FrequencyFromText(text);
    Retune();
}

// Writes the current frequency, not the raw readout: after a failed recall the readout holds
// the text that failed, and storing it would replace a good preset with it.
void Tuner::StoreSlot(int slot) { memory_.SaveSlot(slot, RawText(frequency_)); }

}  // namespace mirelkan
