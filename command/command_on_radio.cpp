/*
 * Carries out one parsed command on the radio. The command's value is in hertz for tune and step
 * and a key number for preset, store and name.
 */
#include "command/command_on_radio.h"

#include "radio/radio.h"
#include "radio/radio_status.h"

namespace mirelkan {

std::string RunOnRadio(const RadioCommand& command, Radio& radio) {
    using Word = RadioCommand::Word;
    switch (command.word) {
        case Word::Tune:
            // The parser has already added IfOffset to the value, so it is passed on unchanged.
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
        case Word::Name:
            radio.NamePreset(command.value, command.text);
            break;
        case Word::Mute:
            radio.SetMuted(true);
            break;
        case Word::Unmute:
            radio.SetMuted(false);
            break;
        case Word::Status:
            return StatusText(StatusOf(radio));
        // The words left are spelled out, without a default, so that a compiler's warning for
        // unhandled enumerators can point here when one is added.
        case Word::NightOn:
        case Word::NightOff:
        case Word::NightAuto:
        // The station-list words are the store's and the panel's (command_stations.h).
        case Word::Export:
        case Word::Import:
        case Word::ListStations:
            break;
    }
    return {};
}

}  // namespace mirelkan
