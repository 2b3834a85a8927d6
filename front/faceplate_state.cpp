/*
 * Copies what the radio shows at one moment into a plain value, display window included, so that a
 * view can compare two states without asking the radio again.
 */
#include "front/faceplate_state.h"

#include "radio/radio.h"

namespace mirelkan::front {

FaceplateState FaceplateStateOf(const Radio& radio) {
    return {.frequency = radio.FrequencyDisplay(),
            .word = radio.WordReadout(),
            .raw = radio.RawReadout(),
            .adapterCount = std::to_string(radio.AdapterCount()),
            .muted = radio.Muted(),
            .memoryArmed = radio.MemoryArmed(),
            .stationName = radio.LitPresetName(),
            .display = DisplayWindowOf(radio)};
}

}  // namespace mirelkan::front
