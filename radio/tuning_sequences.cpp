/*
 * Keeps the frequency and sound bit, and turns them into readout texts, a control word on the port
 * and a remembered frequency. Setting either changes nothing outside until a word is built from
 * them. Recalls end in Retune, which sends and saves at once or, while held, marks the word
 * pending for DeliverHeld. How far each word got is kept for whoever asks later.
 */
#include "radio/tuning_sequences.h"

#include "link/pin_port.h"
#include "memory/station_memory.h"
#include "radio/readouts.h"
#include "tuner/control_word.h"

namespace mirelkan {

void ShowTuning(Frequency frequency, SoundBit soundBit, Readouts& readouts) {
    readouts.ShowFrequencyDisplay(DisplayText(frequency));
    readouts.ShowControlWord(BuildControlWord(frequency, soundBit));
    readouts.ShowRawText(RawText(frequency));
}

Delivery ShowAndSend(Frequency frequency, SoundBit soundBit, Readouts& readouts, PinPort& port) {
    ShowTuning(frequency, soundBit, readouts);
    return TransmitWord(port, BuildControlWord(frequency, soundBit));
}

TuningSequences::TuningSequences(PinPort& port, const StationMemory& memory, Readouts& readouts)
    : port_(port), memory_(memory), readouts_(readouts) {}

void TuningSequences::StepBy(std::int32_t hertz) { frequency_ = WrappingAdd(frequency_, hertz); }

void TuningSequences::SetSoundBit(SoundBit soundBit) {
    soundBit_ = soundBit == SoundOff ? SoundOff : SoundOn;
}

void TuningSequences::Retune() {
    if (deliveryHeld_) {
        ShowTuning(frequency_, soundBit_, readouts_);
        deliveryPending_ = true;
        newlyHeld_ = true;
        return;
    }
    // The word sent here carries the current state, so it also stands for one left pending.
    deliveryPending_ = false;
    Delivered(ShowAndSend(frequency_, soundBit_, readouts_, port_));
    memory_.SaveSlot(LastFrequencySlot, RawText(frequency_));
}

void TuningSequences::DeliverHeld() {
    if (!deliveryPending_) return;
    deliveryPending_ = false;
    // Built from the state at delivery, so ten held steps give one word with their sum.
    const ControlWord word = BuildControlWord(frequency_, soundBit_);
    Delivered(TransmitWord(port_, word));
    // The second outcome replaces the first in LastDelivery.
    if (soundBit_ == SoundOff) Delivered(TransmitWord(port_, word));
    memory_.SaveSlot(LastFrequencySlot, RawText(frequency_));
}

void TuningSequences::SendAgain() {
    // Leaves a held retune pending, so its frequency is still saved later.
    Delivered(TransmitWord(port_, BuildControlWord(frequency_, soundBit_)));
}

void TuningSequences::Delivered(Delivery delivery) {
    lastDelivery_ = delivery;
    lastFailureReason_ = delivery == Delivery::Delivered ? std::string() : port_.FailureReason();
}

void TuningSequences::RecallSlot(int slot) { TuneToText(memory_.LoadSlot(slot)); }

void TuningSequences::RecallLastFrequency() {
    const std::string text = memory_.LoadSlot(LastFrequencySlot);
    if (text.empty())
        Retune();
    else
        TuneToText(text);
}

void TuningSequences::TuneToText(const std::string& text) {
    readouts_.ShowRawText(text);
    // Bad text throws before the assignment: the raw readout then keeps that text while the
    // frequency stays.
    frequency_ = FrequencyFromText(text);
    Retune();
}

// Writes the current frequency, not the raw readout: after a failed recall the readout holds
// the text that failed, and storing it would replace a good preset with it.
void TuningSequences::StoreSlot(int slot) { memory_.SaveSlot(slot, RawText(frequency_)); }

}  // namespace mirelkan
