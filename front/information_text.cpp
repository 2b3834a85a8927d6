/*
 * Builds the "i" box's text by appending each part under its label in a fixed order, so a caller
 * passes texts ready to show.
 */
#include "front/information_text.h"

#include "front/program_title.h"
#include "front/program_version.h"

namespace mirelkan::front {

std::string InformationText(std::uint32_t adaptersAttachedNow, std::string_view adapterDriven,
                            std::string_view stationMemory, std::string_view licences,
                            std::string_view boardFailure) {
    std::string text = std::string(ProgramTitle) + " " + ProgramVersion +
                       "\n"
                       "The front panel of the USB FM tuner board.\n"
                       "\n"
                       "FTDI adapters attached now: ";
    text += std::to_string(adaptersAttachedNow);
    text += "\nAdapter driven: ";
    text += adapterDriven;
    // With no failure to tell, the line is left out whole, so "Station memory" follows the adapter
    // directly and no blank line appears.
    if (!boardFailure.empty()) {
        text += "\n";
        text += boardFailure;
    }
    text += "\nStation memory: ";
    text += stationMemory;
    text += "\n\n";
    text += licences;
    return text;
}

}  // namespace mirelkan::front
