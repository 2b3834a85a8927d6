#include "front/key_handlers.h"

#include "front/display_window.h"
#include "radio/radio.h"
#include "tuner/frequency.h"

namespace mirelkan::front {

void KeyHandlers::FormCreate() {
    Handle([this] { radio_.Start(); });
}

void KeyHandlers::TakeOverStart(const std::exception_ptr& startError) {
    ShowRadio();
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
void KeyHandlers::BitBtn2Click() { Step(-2 * ChannelStep); }
void KeyHandlers::BitBtn3Click() { Step(2 * ChannelStep); }
void KeyHandlers::BitBtn4Click() { Step(20 * ChannelStep); }
void KeyHandlers::BitBtn5Click() { Step(-20 * ChannelStep); }

void KeyHandlers::Preset(int key) {
    StopMemoryTimeOut();
    Handle([this, key] { radio_.PressPreset(key); });
}

void KeyHandlers::HoldPreset(int key) {
    StopMemoryTimeOut();
    Handle([this, key] {
        radio_.StorePreset(key);
        Notice(StoredNotice(key));
    });
}

void KeyHandlers::BitBtn1Click() { Preset(1); }
void KeyHandlers::BitBtn6Click() { Preset(2); }
void KeyHandlers::BitBtn7Click() { Preset(3); }
void KeyHandlers::BitBtn8Click() { Preset(4); }
void KeyHandlers::BitBtn9Click() { Preset(5); }
void KeyHandlers::BitBtn10Click() { Preset(6); }
void KeyHandlers::BitBtn11Click() { Preset(7); }
void KeyHandlers::BitBtn12Click() { Preset(8); }

void KeyHandlers::SpeedButton2Click() {
    Handle([this] { radio_.SetMuted(MuteKeyDown()); });
}

void KeyHandlers::SpeedButton1Click() {
    Handle([this] { radio_.SetMemoryArmed(MemoryKeyDown()); });
}

}  // namespace mirelkan::front
