#include "stations/station_list.h"
#include "stations/xml_part.h"

// The module's entry, XmlPartEntry: the reason goes back as text, the loader throws it again.
extern "C" bool MirelkanReadXmlDocument(std::string_view text, mirelkan::XmlElement& root,
                                        std::string& reason) {
    try {
        root = mirelkan::ReadXmlDocument(text);
        return true;
    } catch (const mirelkan::StationFileError& error) {
        reason = error.what();
        return false;
    }
}
