#pragma once

#include "stations/station_list.h"
#include "stations/xml_document.h"

namespace mirelkan {

// The stations of an XML station list, unkeyed, in the document's order: KDE's KRadio lists
// (.krp: "FrequencyRadioStation" elements with "name", "shortname" and "frequency" in MHz
// inside) and gnomeradio's ("station" elements with attributes "name" and "freq" in MHz).
// Throws StationFileError for a document that is neither, or a frequency that is no number,
// naming the element and its line.
StationList ReadXmlStationList(const XmlElement& root);

}  // namespace mirelkan
