/*
 * Turns the panel's clicks, and those keyboard actions that belong to the radio, into calls on one
 * shared Radio. The calls run as steps inside the view's Handle, so an error thrown by the radio
 * is reported the view's way. Step keys meet in Step, and preset keys in Preset by way of the
 * control table; both preset paths stop MEMORY's timer before they touch the radio.
 */
#include "front/key_handlers.h"

#include "front/display_window.h"
#include "front/plate_controls.h"
#include "radio/radio.h"
#include "radio/seek_step.h"
#include "tuner/frequency.h"

namespace mirelkan::front {

void KeyHandlers::FormCreate() {
    Handle([this] { radio_.Start(); });
}

void KeyHandlers::TakeOverStart(const std::exception_ptr& startError) {
    ShowRadio();
    // The stored error is thrown again inside Handle, so it takes the same route to the user as
    // one thrown by Start in FormCreate; a null pointer means the start succeeded.
    Handle([&startError] {
        if (startError) std::rethrow_exception(startError);
    });
}

void KeyHandlers::OnClose() {
    Handle([this] { radio_.Close(); });
}

void KeyHandlers::Step(std::int32_t hertz) {
    Handle([this, hertz] { radio_.Step(hertz); });
}

// The "0,5 MHz" keys step 0,1 MHz, as the keys of the radio this panel stands in for did.
bool KeyHandlers::ActOnRadio(PanelAction action) {
    switch (action) {
        case PanelAction::Mute:
            Handle([this] { radio_.SetMuted(true); });
            return true;
        case PanelAction::NextPreset:
            Handle([this] { radio_.NextPreset(); });
            return true;
        case PanelAction::PreviousPreset:
            Handle([this] { radio_.PreviousPreset(); });
            return true;
        case PanelAction::SeekUp:
            Step(SeekStep);
            return true;
        case PanelAction::SeekDown:
            Step(-SeekStep);
            return true;
        case PanelAction::PressMute:
        case PanelAction::ToggleFullScreen:
        case PanelAction::LeaveFullScreen:
        case PanelAction::ToggleNight:
            break;
    }
    // Reached by the actions the view must carry out itself, among them PressMute, which depends
    // on the latching key's state.
    return false;
}

// Two channel steps make the 0,1 MHz of these keys, so the twenty below make 1 MHz.
void KeyHandlers::BitBtn2Click() { Step(-2 * ChannelStep); }
void KeyHandlers::BitBtn3Click() { Step(2 * ChannelStep); }
void KeyHandlers::BitBtn4Click() { Step(20 * ChannelStep); }
void KeyHandlers::BitBtn5Click() { Step(-20 * ChannelStep); }

// Stored by MEMORY as by holding the key, the display says so alike.
void KeyHandlers::Preset(int key) {
    StopMemoryTimeOut();
    Handle([this, key] {
        // Read before the press, since afterwards the radio may no longer be armed and a store
        // would look like a recall.
        const bool storing = radio_.MemoryArmed();
        radio_.PressPreset(key);
        if (storing) Notice(StoredNotice(key));
    });
}

void KeyHandlers::HoldPreset(int key) {
    StopMemoryTimeOut();
    Handle([this, key] {
        radio_.StorePreset(key);
        Notice(StoredNotice(key));
    });
}

// Each preset key's handler presses the preset key the table makes it.
void KeyHandlers::PresetOf(std::string_view control) {
    // The name must be in the control table: the result is used without a check.
    Preset(FindPlateControl(control)->presetKey);
}

void KeyHandlers::BitBtn1Click() { PresetOf("BitBtn1"); }
void KeyHandlers::BitBtn6Click() { PresetOf("BitBtn6"); }
void KeyHandlers::BitBtn7Click() { PresetOf("BitBtn7"); }
void KeyHandlers::BitBtn8Click() { PresetOf("BitBtn8"); }
void KeyHandlers::BitBtn9Click() { PresetOf("BitBtn9"); }
void KeyHandlers::BitBtn10Click() { PresetOf("BitBtn10"); }
void KeyHandlers::BitBtn11Click() { PresetOf("BitBtn11"); }
void KeyHandlers::BitBtn12Click() { PresetOf("BitBtn12"); }

void KeyHandlers::SpeedButton2Click() {
    Handle([this] { radio_.SetMuted(MuteKeyDown()); });
}

void KeyHandlers::SpeedButton1Click() {
    Handle([this] { radio_.SetMemoryArmed(MemoryKeyDown()); });
}

}  // namespace mirelkan::front
