#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "link/bitbang_link.h"
#include "tuner/frequency.h"

namespace mirelkan {

class PinPort;
class Readouts;
class StationMemory;

// The slot that remembers the last frequency tuned.
inline constexpr int LastFrequencySlot = 10;

// Shows the tuning on the readouts: the display, the control word and the raw frequency.
void ShowTuning(Frequency frequency, SoundBit soundBit, Readouts& readouts);

// What a retune does before it remembers: shows the tuning, then sends its control word.
// Returns how far the word got.
Delivery ShowAndSend(Frequency frequency, SoundBit soundBit, Readouts& readouts, PinPort& port);

// The tuning state and the sequences every command ends in. A failing step throws; the steps
// before it stay done.
class TuningSequences {
public:
    TuningSequences(PinPort& port, const StationMemory& memory, Readouts& readouts);

    Frequency CurrentFrequency() const { return frequency_; }
    SoundBit CurrentSoundBit() const { return soundBit_; }
    // How far the last word sent got; none before the first.
    std::optional<Delivery> LastDelivery() const { return lastDelivery_; }
    // The adapter library's reason when the last word sent did not get through; empty otherwise.
    const std::string& LastFailureReason() const { return lastFailureReason_; }

    // Moves the frequency by hertz, wrapping around at the ends of 32 bits. Sends nothing.
    void StepBy(std::int32_t hertz);
    // Replaces the frequency. Sends nothing.
    void SetFrequency(Frequency frequency) { frequency_ = frequency; }
    // 0 mutes, anything else turns the sound on. Sends nothing.
    void SetSoundBit(SoundBit soundBit);

    // Shows the tuning, sends its control word, then remembers it in LastFrequencySlot, whether
    // or not the word reached the board. While delivery is held, only shows it.
    void Retune();
    // While held, a retune changes the readouts at once and leaves sending and remembering to
    // DeliverHeld: a burst of commands ends in one word on the wire and one save.
    void HoldDelivery(bool held) { deliveryHeld_ = held; }
    // Whether a held retune is still to be delivered; a retune that is not held delivers it.
    bool DeliveryPending() const { return deliveryPending_; }
    // Whether a retune was held since the last call.
    bool TakeNewlyHeld() { return std::exchange(newlyHeld_, false); }
    // Sends the word that held retunes left and remembers its frequency: a muted word twice, as
    // muting sends it, so that the word that silences the tuner is not lost either. Does nothing
    // when nothing is pending.
    void DeliverHeld();
    // Sends the current word again, for a board that may have lost it; shows and remembers
    // nothing, as nothing has changed.
    void SendAgain();
    // Shows the slot's text as read, tunes to it and retunes. Throws ConversionError when the
    // text is not a frequency, leaving the frequency as it was and sending nothing.
    void RecallSlot(int slot);
    // Start-up: recalls LastFrequencySlot, read once. On the very first run that slot is empty;
    // then the initial frequency is tuned instead, so that display, tuner and memory agree from
    // the start.
    void RecallLastFrequency();
    // Keeps the current frequency in a slot. Sends nothing.
    void StoreSlot(int slot);

private:
    void TuneToText(const std::string& text);
    // Keeps how far the word got, and why not further.
    void Delivered(Delivery delivery);

    PinPort& port_;
    const StationMemory& memory_;
    Readouts& readouts_;
    Frequency frequency_ = InitialFrequency;
    SoundBit soundBit_ = SoundOn;
    std::optional<Delivery> lastDelivery_;
    std::string lastFailureReason_;
    bool deliveryHeld_ = false;
    bool deliveryPending_ = false;
    bool newlyHeld_ = false;
};

}  // namespace mirelkan
