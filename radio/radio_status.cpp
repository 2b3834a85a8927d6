/*
 * Takes a snapshot of the radio and turns it into lines of text. StatusText works from the
 * snapshot alone, so a caller may change fields between the two, such as clearing muted.
 */
#include "radio/radio_status.h"

#include "radio/radio.h"

namespace mirelkan {

RadioStatus StatusOf(const Radio& radio) {
    return {radio.FrequencyDisplay().value_or(DisplayText(radio.CurrentFrequency())),
            radio.CurrentFrequency(),
            radio.Muted(),
            radio.AdapterCount(),
            radio.BoardMissing(),
            radio.LitPresetName(),
            radio.BoardDenied(),
            radio.FailureReason()};
}

std::string StatusText(const RadioStatus& status) {
    std::string text = "display: " + status.display;
    if (!status.name.empty()) text += "\nname: " + status.name;
    text += "\nfrequency: " + RawText(status.frequency);
    if (status.muted) text += *status.muted ? "\nsound: muted" : "\nsound: on";
    text += "\nadapters: " + std::to_string(status.adapters) + "\n";
    // Denied is tested first: BoardMissing is also true for a board without access, and the other
    // order would report it as missing.
    if (status.boardDenied)
        text += "board: present, no access (is the udev rule installed?)\n";
    else if (status.boardMissing)
        text += "board: missing\n";
    if (!status.failureReason.empty()) text += "reason: " + status.failureReason + "\n";
    return text;
}

}  // namespace mirelkan
