#include "command/command_without_panel.h"

#include <stdexcept>

#include "command/command_on_radio.h"
#include "front/night_face.h"
#include "link/bitbang_link.h"
#include "radio/radio.h"
#include "radio/radio_status.h"

namespace mirelkan {

namespace {

// One attempt: without a panel there is nobody to send the word again when the board is back.
void RequireDelivered(const Radio& radio) {
    const std::optional<Delivery> delivery = radio.LastDelivery();
    if (!delivery || *delivery == Delivery::Delivered) return;
    const std::string station = DisplayText(radio.CurrentFrequency());
    const std::string reason = radio.FailureReason();
    const std::string why = reason.empty() ? std::string() : " (" + reason + ")";
    switch (*delivery) {
        case Delivery::NoAdapter:
            throw std::runtime_error("No tuner board is attached: " + station + " was not sent" +
                                     why);
        case Delivery::NoAccess:
            throw std::runtime_error(
                "The tuner board is attached but may not be opened (is the "
                "udev rule installed?): " +
                station + " was not sent" + why);
        default:
            throw std::runtime_error("The tuner board went away while " + station + " was sent" +
                                     why);
    }
}

using Word = RadioCommand::Word;

// The night face is the panel's: without one it is only kept for the next.
bool KeptForThePanel(const RadioCommand& command, const StationMemory& memory) {
    if (!IsNightCommand(command)) return false;
    NightFace night(memory, LocalMinuteOfDay);
    night.Load();
    if (command.word == Word::NightAuto)
        night.Follow(command.window);
    else
        night.SetOn(command.word == Word::NightOn);
    return true;
}

std::string Run(const RadioCommand& command, Radio& radio, PinPort& port) {
    switch (command.word) {
        case Word::Unmute:
            // The radio here starts with the sound on, but the tuner may have been left muted by
            // a panel's close or an earlier mute: the word with the sound on is sent all the same.
            radio.Tune(radio.CurrentFrequency());
            return {};
        case Word::Status: {
            RadioStatus status = StatusOf(radio);
            status.muted.reset();
            status.adapters = CountDevices(port);
            status.boardMissing = status.adapters == 0;
            status.boardDenied = port.AccessDenied();
            status.failureReason = port.FailureReason();
            return StatusText(status);
        }
        default:
            return RunOnRadio(command, radio);
    }
}

}  // namespace

std::string RunWithoutPanel(const RadioCommand& command, PinPort& port,
                            const StationMemory& memory) {
    if (KeptForThePanel(command, memory)) return {};
    Radio radio(port, memory);
    radio.ResumeSilently();
    std::string printed = Run(command, radio, port);
    RequireDelivered(radio);
    return printed;
}

}  // namespace mirelkan
