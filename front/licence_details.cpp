/*
 * Joins the program's own licence and those of the embedded faces into one text, pairing each
 * licence with its face by position alone.
 */
#include "front/licence_details.h"

#include "front/program_title.h"
#include "front/program_version.h"

namespace mirelkan::front {

namespace {

constexpr EmbeddedFace Faces[] = {
    {"OSP-DIN", "fonts-opendin", "font-licence-OSP-DIN.txt"},
    {"Liberation Sans", "fonts-liberation2", "font-licence-LiberationSans.txt"},
};

std::string Trimmed(const std::string& text) {
    constexpr const char* space = " \t\n\r\f\v";
    // Text that is all white space, or empty, has no first character to keep and comes back empty.
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

std::span<const EmbeddedFace> EmbeddedFaces() { return Faces; }

std::string LicenceDetails(std::span<const std::string> faceLicences) {
    std::string details =
        std::string(ProgramTitle) + " " + ProgramVersion + "\n\n" + ProgramLicence;
    // Stops at the shorter of the two lists: with one licence given, only OSP-DIN gets a section.
    for (std::size_t face = 0; face < std::size(Faces) && face < faceLicences.size(); ++face)
        details += std::string("\n\n\n") + Faces[face].name + " (" + Faces[face].package + ")\n\n" +
                   Trimmed(faceLicences[face]);
    return details;
}

}  // namespace mirelkan::front
