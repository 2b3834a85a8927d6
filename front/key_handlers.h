#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "front/keyboard_keys.h"

namespace mirelkan {
class Radio;
}

namespace mirelkan::front {

// The handlers of the faceplate's keys, named after their controls, as every front panel has
// them: each presses the radio's key, and the window shows whatever the radio then shows. A view
// derives from it and says how a handler reports the error that stops it, and what its latching
// keys show.
class KeyHandlers {
public:
    explicit KeyHandlers(Radio& radio) : radio_(radio) {}
    virtual ~KeyHandlers() = default;
    KeyHandlers(const KeyHandlers&) = delete;
    KeyHandlers& operator=(const KeyHandlers&) = delete;

    // Counts the adapters, turns the sound on and tunes to the last frequency.
    void FormCreate();
    // The same start, run on the radio before the window was made so that the word went out
    // sooner: shows the radio as the start left it, and reports the error that stopped it, if
    // any, as FormCreate would have.
    void TakeOverStart(const std::exception_ptr& startError);
    // Mutes the tuner and remembers the frequency. The window closes even when that fails.
    void OnClose();

    // Step keys.
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    // Preset keys "1" to "8": recall their slot, or store it while MEMORY is down.
    void BitBtn1Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn12Click();
    // MUTE, seeing the state its click has just given it.
    void SpeedButton2Click();
    // MEMORY: arms or disarms the next preset key to store.
    void SpeedButton1Click();

protected:
    // Shows the radio as it stands, as the view does after each of its commands.
    virtual void ShowRadio() = 0;
    // Runs a handler's steps; the error that stops them is reported as the view does.
    virtual void Handle(const std::function<void()>& steps) = 0;
    // Whether the latching key is down now, after the click that changed it.
    virtual bool MuteKeyDown() const = 0;
    virtual bool MemoryKeyDown() const = 0;
    // A preset key is pressed or held: MEMORY's time-out stops, to count afresh should MEMORY
    // stay armed.
    virtual void StopMemoryTimeOut() = 0;
    // Shows a short text in the display window for a while ("P3\nSTORED").
    virtual void Notice(const std::string& text) = 0;

    // Held, a preset key stores the station, as a car radio's does, and the display says so.
    void HoldPreset(int key);
    // A step by any amount, as the seek keys make.
    void Step(std::int32_t hertz);
    // Carries out a keyboard key's action that is the radio's: the sound off, from preset to
    // preset, the seek steps. False for one the view carries out itself.
    bool ActOnRadio(PanelAction action);

    Radio& radio_;

private:
    void Preset(int key);
    void PresetOf(std::string_view control);
};

}  // namespace mirelkan::front
