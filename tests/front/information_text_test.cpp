// The "i" box's text, whichever toolkit shows it.
#include "front/information_text.h"

#include <gtest/gtest.h>

#include "front/licence_details.h"
#include "front/program_title.h"
#include "front/program_version.h"

namespace mirelkan::front {
namespace {

TEST(InformationText, SaysTheVersionTheAdaptersTheStationMemoryThenTheLicences) {
    EXPECT_EQ(InformationText(2, "s:0x0403:0x6001:A50285BI", "/home/driver/.config/mirelkan",
                              "Free software."),
              std::string("Mirelkan ") + ProgramVersion +
                  "\nThe front panel of the USB FM tuner board.\n\nFTDI adapters attached now: "
                  "2\nAdapter driven: s:0x0403:0x6001:A50285BI\nStation memory: "
                  "/home/driver/.config/mirelkan\n\nFree software.");
}

// The program's licence first, then each face's under its name and package, its text without the
// file's blank lines around it; a face whose text could not be read still has its heading.
TEST(LicenceDetails, GiveTheProgramsLicenceThenEachFacesUnderItsName) {
    const std::string texts[] = {"\nOSP-DIN's licence.\n\n", ""};
    EXPECT_EQ(LicenceDetails(texts), std::string(ProgramTitle) + " " + ProgramVersion + "\n\n" +
                                         ProgramLicence +
                                         "\n\n\nOSP-DIN (fonts-opendin)\n\nOSP-DIN's licence."
                                         "\n\n\nLiberation Sans (fonts-liberation2)\n\n");
    for (const EmbeddedFace& face : EmbeddedFaces())
        EXPECT_TRUE(std::string(face.licenceFile).starts_with("font-licence-")) << face.name;
}

}  // namespace
}  // namespace mirelkan::front
