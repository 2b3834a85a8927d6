#include "tuner/tuner.h"

#include "memory/station_memory.h"
#include "tuner/bitbang_link.h"
#include "tuner/control_word.h"
#include "tuner/readouts.h"

namespace mirelkan {

Tuner::Tuner(PinPort& port, const StationMemory& memory, Readouts& readouts)
    : port_(port), memory_(memory), readouts_(readouts) {}

void Tuner::StepBy(std::int32_t hertz) { frequency_ = WrappingAdd(frequency_, hertz); }

void Tuner::SetSoundBit(SoundBit soundBit) {
    soundBit_ = soundBit == SoundOff ? SoundOff : SoundOn;
}

void Tuner::Retune() {
    const std::string display = DisplayText(frequency_);
    const std::string raw = RawText(frequency_);
    const ControlWord word = BuildControlWord(frequency_, soundBit_);
    readouts_.ShowFrequencyDisplay(display);
    readouts_.ShowControlWord(word);
    readouts_.ShowRawText(raw);
    TransmitWord(port_, word);
    memory_.SaveSlot(LastFrequencySlot, raw);
}

void Tuner::RecallSlot(int slot) {
    const std::string text = memory_.LoadSlot(slot);
    readouts_.ShowRawText(text);
    frequency_ = FrequencyFromText(text);
    Retune();
}

void Tuner::RecallLastFrequency() {
    if (memory_.LoadSlot(LastFrequencySlot).empty())
        Retune();
    else
        RecallSlot(LastFrequencySlot);
}

// Writes the current frequency, not the raw readout: after a failed recall the readout holds
// the text that failed, and storing it would replace a good preset with it.
void Tuner::StoreSlot(int slot) { memory_.SaveSlot(slot, RawText(frequency_)); }

}  // namespace mirelkan
