#include "radio/command_without_panel.h"

#include "link/bitbang_link.h"
#include "radio/radio.h"
#include "radio/radio_status.h"

namespace mirelkan {

std::string RunWithoutPanel(const RadioCommand& command, PinPort& port,
                            const StationMemory& memory) {
    using Word = RadioCommand::Word;
    Radio radio(port, memory);
    radio.ResumeSilently();
    switch (command.word) {
        case Word::Tune:
            radio.Tune(command.value);
            break;
        case Word::Step:
            radio.Step(command.value);
            break;
        case Word::Preset:
            radio.RecallPreset(command.value);
            break;
        case Word::Store:
            radio.StorePreset(command.value);
            break;
        case Word::Mute:
            radio.SetMuted(true);
            break;
        case Word::Unmute:
            // The radio here starts with the sound on, but the tuner may have been left muted by
            // a panel's close or an earlier mute: the word with the sound on is sent all the same.
            radio.Tune(radio.CurrentFrequency());
            break;
        case Word::Status: {
            RadioStatus status = StatusOf(radio);
            status.muted.reset();
            status.adapters = CountDevices(port);
            return StatusText(status);
        }
    }
    return {};
}

}  // namespace mirelkan
