#include "win32/information_box.h"

#include "front/information_text.h"
#include "front/program_title.h"
#include "front/program_version.h"
#include "memory/station_memory.h"
#include "win32/wide_text.h"

namespace mirelkan::win32 {

std::wstring InformationText(std::uint32_t adaptersAttachedNow) {
    return WideText(front::InformationText(
        adaptersAttachedNow, "the first FTDI adapter", StationMemoryLocationForCurrentUser(),
        std::string(ProgramLicence) +
            " Its text comes with the program, in LICENSE.\n"
            "\n"
            "The faces embedded in the program are OSP-DIN (Debian's fonts-opendin) and "
            "Liberation Sans (fonts-liberation2), both under the SIL Open Font License 1.1; "
            "their licences come with the program, in font-licence-OSP-DIN.txt and "
            "font-licence-LiberationSans.txt."));
}

void ShowInformationBox(HWND owner, std::uint32_t adaptersAttachedNow) {
    MessageBoxW(owner, InformationText(adaptersAttachedNow).c_str(), WideText(ProgramTitle).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

}  // namespace mirelkan::win32
