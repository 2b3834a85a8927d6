#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirelkan {

// An element of an XML document, as the station lists' readers need it: its name, its
// attributes, its own text (its children's left out) and the line it starts on, all in UTF-8.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::size_t line = 0;
    std::vector<XmlElement> children;

    // The attribute's value, or nothing.
    const std::string* Attribute(std::string_view attribute) const;
    // The text of the first child of that name, empty when there is none.
    std::string ChildText(std::string_view child) const;
};

// The document's root element, read by the platform's XML parser (libxml2; XmlLite on Windows)
// with nothing fetched: no DTD is loaded, no entity declared in the document is accepted (an
// entity bomb ends the reading at its declaration) and nothing is read from the network. A
// document type that only names the root, as Qt writes one, is passed over.
// Throws StationFileError naming the line and the parser's reason.
XmlElement ReadXmlDocument(std::string_view text);

}  // namespace mirelkan
