/*
 * Finds attributes and child text by exact name, the first match winning; the pointer from
 * Attribute leads into the element and lasts only while its attributes stay unchanged.
 */
#include "stations/xml_document.h"

namespace mirelkan {

const std::string* XmlElement::Attribute(std::string_view attribute) const {
    for (const auto& [name, value] : attributes)
        if (name == attribute) return &value;
    return nullptr;
}

std::string XmlElement::ChildText(std::string_view child) const {
    for (const XmlElement& element : children)
        if (element.name == child) return element.text;
    return {};
}

}  // namespace mirelkan
