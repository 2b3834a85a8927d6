#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memory/held_station_memory.h"
#include "radio/preset_keys.h"
#include "radio/readouts.h"
#include "radio/tuning_sequences.h"
#include "tuner/frequency.h"

namespace mirelkan {

class PinPort;
class StationMemory;

// What a command run with delivery held left to deliver: a word, and texts for the store.
struct HeldParts {
    bool word = false;
    std::vector<StoreEntry> entries;
    bool Empty() const { return !word && entries.empty(); }
};

// Told once at the end of every command, whether it succeeded or failed, with the radio in the
// state the command left it: readouts, MUTE, MEMORY and the lit preset all agree.
class RadioObserver {
public:
    virtual ~RadioObserver() = default;
    virtual void RadioChanged() = 0;
};

// What the faceplate's keys do, whoever presses them: the window, a media key, the session bus
// or the command line. Holds the tuner and the state that is not the tuner's (MEMORY armed, the
// readouts, the preset key holding the current frequency). A failing step throws; the steps
// before it stay done, and observers are told what changed either way.
class Radio final {
public:
    Radio(PinPort& port, const StationMemory& memory);
    Radio(const Radio&) = delete;
    Radio& operator=(const Radio&) = delete;

    // Observers are told in the order they were added; one must be removed before it goes.
    void AddObserver(RadioObserver& observer);
    void RemoveObserver(RadioObserver& observer);

    // Start-up: counts the adapters, turns the sound on and tunes to the last frequency (on a
    // first run, the initial one).
    void Start();
    // Closing: mutes the tuner and remembers the frequency.
    void Close();
    // Closing has begun: commands queued for the radio are not served after it.
    bool Closed() const { return closed_; }
    // For a command run without the panel: takes the last frequency without sending it; an
    // empty or broken slot leaves the initial frequency.
    void ResumeSilently();

    // Moves the frequency by hertz and retunes.
    void Step(std::int32_t hertz);
    // Tunes to a frequency given outright.
    void Tune(Frequency frequency);
    // A preset key pressed: stores into its slot while MEMORY is armed (and disarms it),
    // otherwise recalls it. MEMORY stays armed when the store fails.
    void PressPreset(int key);
    void RecallPreset(int key);
    void StorePreset(int key);
    // Recalls the next (or previous) key, 1 to 8 and round, whose slot holds a frequency,
    // counting from the key that holds the current one. Does nothing when no slot holds one.
    void NextPreset();
    void PreviousPreset();
    void SetMemoryArmed(bool armed);
    // MUTE: muting sends the muted word twice, the sound coming on sends the word once; asking
    // for the state the radio is already in does nothing.
    void SetMuted(bool muted);
    // Held, commands change the radio, its readouts and what observers are told at once, but
    // leave the word's sending and the last frequency's saving to DeliverHeld, and every other
    // save (a store, a name, a setting kept beside the slots) to WriteHeld: for a burst of remote
    // commands, of which only the last word and the last text for each value matter. Closing is
    // never held.
    void HoldDelivery(bool held);
    bool DeliveryPending() const { return tuner_.DeliveryPending(); }
    // What the commands since the last call left held.
    HeldParts TakeNewlyHeld();
    // Sends the latest word held back, a muted word twice, and remembers its frequency; throws
    // as a retune does. Observers are told when there was something to deliver.
    void DeliverHeld();
    // Writes each text held back once; gives back those whose write failed.
    std::vector<FailedWrite> WriteHeld() { return memory_.WriteHeld(); }
    // The station memory as the radio reads and writes it, for settings kept beside the slots,
    // whose saves are then held with the radio's.
    const StationMemory& Memory() const { return memory_; }
    // The board arrived or left, or the system resumed: counts the adapters again and, when the
    // board may have lost its word (it arrived, or the system slept), sends it the current word,
    // muted if the radio is. The frequency is not remembered anew: it has not changed.
    void FollowBoard(bool sendWord);

    Frequency CurrentFrequency() const { return tuner_.CurrentFrequency(); }
    bool Muted() const { return tuner_.CurrentSoundBit() == SoundOff; }
    bool MemoryArmed() const { return memoryArmed_; }
    // Adapters counted at start-up, and again whenever the board was followed.
    std::uint32_t AdapterCount() const { return adapterCount_; }
    // Adapters attached now, counted afresh; AdapterCount stays the count last taken.
    std::uint32_t CountAdaptersNow();
    // How far the last word sent got; none before the first.
    std::optional<Delivery> LastDelivery() const { return tuner_.LastDelivery(); }
    // No board to send to: none was counted, or the last word found none it could open. Keys
    // still tune and remember meanwhile.
    bool BoardMissing() const;
    // The board is there, but the last word found it closed to this user.
    bool BoardDenied() const { return LastDelivery() == Delivery::NoAccess; }
    // The adapter library's reason why the last word did not get through, or else why the last
    // count found nothing; empty when nothing failed or the library gave no reason.
    std::string FailureReason() const;
    // The lowest key whose slot holds the current frequency, read after every retune and store.
    std::optional<int> LitPresetKey() const { return litPresetKey_; }
    // The readouts, empty until first shown.
    const std::optional<std::string>& FrequencyDisplay() const { return readouts_.display; }
    const std::optional<std::string>& WordReadout() const { return readouts_.word; }
    const std::optional<std::string>& RawReadout() const { return readouts_.raw; }

    // Station names. Names the preset key's station, or clears its name with an empty one; a
    // name stays with its key when another frequency is stored there.
    void NamePreset(int key, std::string_view name);
    // A name may have changed in the store behind the radio's back, by another program: reads the
    // lit key's again, and tells observers.
    void ReadNames();
    // The name of the lit preset key, read with it; empty when the key has none, or none is lit.
    const std::string& LitPresetName() const { return litPresetName_; }

private:
    template <typename Steps>
    void Command(Steps steps);
    std::optional<int> FindLitPresetKey() const;
    std::optional<Frequency> PresetFrequency(int key) const;
    void RecallNeighbour(int direction);
    void Counted(std::uint32_t adapters);

    PinPort& port_;
    HeldStationMemory memory_;
    KeptReadouts readouts_;
    TuningSequences tuner_;
    std::vector<RadioObserver*> observers_;
    bool memoryArmed_ = false;
    bool closed_ = false;
    std::uint32_t adapterCount_ = 0;
    std::string countFailureReason_;
    std::optional<int> litPresetKey_;
    std::string litPresetName_;
};

}  // namespace mirelkan
