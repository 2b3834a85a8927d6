#pragma once

#include <string>
#include <string_view>

#include "stations/xml_document.h"

namespace mirelkan {

// On Linux the XML reader, with libxml2 and the ICU it brings, is a module of its own, loaded on
// the first station list read: a start of the program, and every command word but export and
// import, load neither. The module's entry, by this name: it reads the document into root, or
// gives the reason it cannot.
inline constexpr char XmlPartEntry[] = "MirelkanReadXmlDocument";
using XmlPartFunction = bool(std::string_view text, XmlElement& root, std::string& reason);

}  // namespace mirelkan
