/*
 * Turns keys and commands into tuner sequences and store writes, and keeps the state shown around
 * them in step. Actions that change that state hand their steps to Command, which runs them, looks
 * up the lit preset again, tells observers and only then passes a failure on. The tuner is given
 * the same held memory that presets' names are saved through, so one hold covers both. While held,
 * retunes reach only the readouts until DeliverHeld sends the latest word.
 */
#include "radio/radio.h"

#include <algorithm>
#include <exception>

#include "link/bitbang_link.h"
#include "memory/station_memory.h"
#include "radio/stored_frequency.h"

namespace mirelkan {

Radio::Radio(PinPort& port, const StationMemory& memory)
    : port_(port), memory_(memory), tuner_(port, memory_, readouts_) {}

void Radio::AddObserver(RadioObserver& observer) { observers_.push_back(&observer); }

void Radio::RemoveObserver(RadioObserver& observer) { std::erase(observers_, &observer); }

// Runs a command's steps; whatever they got done before a failure, the lit preset is read again
// and the observers are told, once, before the failure goes on to the caller.
template <typename Steps>
void Radio::Command(Steps steps) {
    std::exception_ptr failure;
    try {
        steps();
    } catch (...) {
        failure = std::current_exception();
    }
    // Looked up after the steps, as a tune may leave a preset and a store may put the current
    // frequency under a lower key.
    litPresetKey_ = FindLitPresetKey();
    litPresetName_ = litPresetKey_ ? StoredName(memory_, SlotOfPresetKey(*litPresetKey_)) : "";
    for (RadioObserver* observer : observers_) observer->RadioChanged();
    if (failure) std::rethrow_exception(failure);
}

std::optional<int> Radio::FindLitPresetKey() const {
    // An empty slot gives no value, which equals no frequency, so it cannot light a key.
    for (int key = 1; key <= PresetKeyCount; ++key)
        if (PresetFrequency(key) == CurrentFrequency()) return key;
    return std::nullopt;
}

void Radio::Start() {
    Command([this] {
        // One set-up of the USB library for the count and the word.
        const PortSession session(port_);
        Counted(CountDevices(port_));
        tuner_.SetSoundBit(SoundOn);
        tuner_.RecallLastFrequency();
    });
}

std::uint32_t Radio::CountAdaptersNow() { return CountDevices(port_); }

void Radio::Close() {
    closed_ = true;
    // Must come before the retune, which while held would show the muted word without sending it.
    // The unheld retune also supersedes a word still pending.
    HoldDelivery(false);
    Command([this] {
        tuner_.SetSoundBit(SoundOff);
        tuner_.Retune();
    });
}

void Radio::ResumeSilently() {
    Command([this] {
        tuner_.SetFrequency(StoredFrequency(memory_, LastFrequencySlot).value_or(InitialFrequency));
    });
}

void Radio::Step(std::int32_t hertz) {
    Command([this, hertz] {
        tuner_.StepBy(hertz);
        tuner_.Retune();
    });
}

void Radio::Tune(Frequency frequency) {
    Command([this, frequency] {
        tuner_.SetFrequency(frequency);
        tuner_.Retune();
    });
}

void Radio::PressPreset(int key) {
    // Not wrapped in Command: the method called runs its own, and a second around it would tell
    // observers twice.
    if (memoryArmed_)
        StorePreset(key);
    else
        RecallPreset(key);
}

void Radio::RecallPreset(int key) {
    Command([this, key] { tuner_.RecallSlot(SlotOfPresetKey(key)); });
}

void Radio::StorePreset(int key) {
    Command([this, key] {
        tuner_.StoreSlot(SlotOfPresetKey(key));
        memoryArmed_ = false;
    });
}

void Radio::NextPreset() { RecallNeighbour(+1); }

void Radio::PreviousPreset() { RecallNeighbour(-1); }

void Radio::RecallNeighbour(int direction) {
    // With no key holding the current frequency, counting starts just outside the row of keys.
    int key = litPresetKey_.value_or(direction > 0 ? 0 : PresetKeyCount + 1);
    for (int tried = 0; tried < PresetKeyCount; ++tried) {
        // Adding the key count keeps the remainder from going negative: from 8 upwards
        // (8-1+1+8)%8+1 = 1, from 1 downwards (1-1-1+8)%8+1 = 8. The outside starts 0 and 9 land
        // on 1 and 8. With a key lit, the eighth try is that key itself.
        key = (key - 1 + direction + PresetKeyCount) % PresetKeyCount + 1;
        if (PresetFrequency(key)) return RecallPreset(key);
    }
}

void Radio::SetMemoryArmed(bool armed) {
    Command([this, armed] { memoryArmed_ = armed; });
}

void Radio::SetMuted(bool muted) {
    if (muted == Muted()) return;
    Command([this, muted] {
        if (muted) {
            tuner_.SetSoundBit(SoundOff);
            // Twice: of all the words, the one that silences the tuner must not be lost.
            tuner_.Retune();
            // While held, both retunes merely leave one word pending; DeliverHeld does its own
            // doubling.
            tuner_.Retune();
        } else {
            tuner_.SetSoundBit(SoundOn);
            tuner_.Retune();
        }
    });
}

void Radio::NamePreset(int key, std::string_view name) {
    Command([this, key, name] { memory_.SaveName(SlotOfPresetKey(key), name); });
}

// Every command ends by reading the lit key's name.
void Radio::ReadNames() {
    Command([] {});
}

void Radio::FollowBoard(bool sendWord) {
    Command([this, sendWord] {
        const PortSession session(port_);
        Counted(CountDevices(port_));
        if (sendWord && adapterCount_ > 0) tuner_.SendAgain();
    });
}

void Radio::HoldDelivery(bool held) {
    tuner_.HoldDelivery(held);
    memory_.Hold(held);
}

HeldParts Radio::TakeNewlyHeld() { return {tuner_.TakeNewlyHeld(), memory_.TakeNewlyHeld()}; }

void Radio::DeliverHeld() {
    // Checked outside Command, so that observers hear nothing when no word was waiting.
    if (DeliveryPending()) Command([this] { tuner_.DeliverHeld(); });
}

bool Radio::BoardMissing() const {
    // A new count alone does not clear a last word that found no adapter or no access: that lasts
    // until another word is sent.
    return adapterCount_ == 0 || LastDelivery() == Delivery::NoAdapter || BoardDenied();
}

std::string Radio::FailureReason() const {
    if (LastDelivery() && *LastDelivery() != Delivery::Delivered) return tuner_.LastFailureReason();
    return adapterCount_ == 0 ? countFailureReason_ : std::string();
}

void Radio::Counted(std::uint32_t adapters) {
    adapterCount_ = adapters;
    countFailureReason_ = port_.FailureReason();
}

std::optional<Frequency> Radio::PresetFrequency(int key) const {
    return StoredFrequency(memory_, SlotOfPresetKey(key));
}

}  // namespace mirelkan
