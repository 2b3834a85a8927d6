// The "i" box's text, whichever toolkit shows it.
#include "front/information_text.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace mirelkan::front
