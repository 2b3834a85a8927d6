/*
 * Closes a radio that is still open and reports a last delivery, printing a std::exception from
 * that close instead of passing it on.
 */
#include "app/started_panel.h"

#include <cstdio>

#include "front/error_text.h"
#include "radio/radio.h"

namespace mirelkan {

void MuteBeforeEndingWithoutWindow(Radio& radio) {
    if (radio.Closed() || !radio.LastDelivery()) return;
    try {
        radio.Close();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirelkan: %s\n", front::ErrorText(error.what()).c_str());
    }
}

}  // namespace mirelkan
