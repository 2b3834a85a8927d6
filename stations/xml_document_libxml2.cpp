/*
 * Has libxml2 parse the document into its own tree, then copies that tree into XmlElements, so
 * nothing of the parser's outlives the call. The entity handler does not throw through the C
 * library: it leaves its reason in the context's _private and stops the parser, and
 * ReadXmlDocument looks there once the parse has returned.
 */
#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <memory>

#include "stations/station_list.h"
#include "stations/text_lines.h"
#include "stations/xml_document.h"

namespace mirelkan {

namespace {

const char* const EntitiesRefused = "entities declared in the file are not read";

// A station list needs no entity of its own: one declared is where a bomb would begin, so the
// reading stops there, before anything is expanded.
void RefuseEntity(void* context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
    // The context is the parser itself, libxml2's default user data for its handlers.
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    parser->_private = const_cast<char*>(EntitiesRefused);
    xmlStopParser(parser);
}

std::string Text(const xmlChar* text) {
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

// Copies a node and recurses into its child elements, as deep as the parser let the document nest.
// Text on both sides of a child is joined; the child's own goes to the child.
XmlElement ElementOf(xmlNodePtr node) {
    XmlElement element;
    element.name = Text(node->name);
    element.line = static_cast<std::size_t>(xmlGetLineNo(node));
    for (xmlAttrPtr attribute = node->properties; attribute != nullptr;
         attribute = attribute->next) {
        // libxml2 allocates this string, to be freed with xmlFree; it may be null, which Text
        // turns into an empty string.
        const std::unique_ptr<xmlChar, decltype(xmlFree)> value(
            xmlNodeListGetString(node->doc, attribute->children, 1), xmlFree);
        element.attributes.emplace_back(Text(attribute->name), Text(value.get()));
    }
    for (xmlNodePtr child = node->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            element.children.push_back(ElementOf(child));
        else if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            element.text += Text(child->content);
    }
    return element;
}

}  // namespace

XmlElement ReadXmlDocument(std::string_view text) {
    // xmlCtxtReadMemory takes the size as an int, so a longer text could not be passed whole.
    if (text.size() > INT_MAX) throw StationFileError("the file is too large");
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                              xmlFreeParserCtxt);
    if (!parser) throw StationFileError("the XML parser could not be started");
    // Set before the parse, as the handler must be in place when the first declaration is met.
    parser->sax->entityDecl = RefuseEntity;
    // No network, no DTD loaded, entities left unsubstituted, libxml2's own limits on depth and
    // size kept (no XML_PARSE_HUGE), and its complaints kept for the message, not printed.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr,
                          nullptr, options),
        xmlFreeDoc);
    // Asked first: a stopped parser fails the next test too, which would give a general reason in
    // place of this one.
    if (parser->_private != nullptr)
        throw StationFileError(
            LineLabel(static_cast<std::size_t>(xmlSAX2GetLineNumber(parser.get()))) + ": " +
            static_cast<const char*>(parser->_private));
    if (!document || !parser->wellFormed) {
        const xmlError* error = xmlCtxtGetLastError(parser.get());
        std::string reason = error != nullptr && error->message != nullptr
                                 ? std::string(error->message)
                                 : std::string("the XML is not well formed");
        // libxml2 ends its messages with a line end, which would otherwise stay in what() and
        // break the line there.
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' '))
            reason.pop_back();
        const int line = error != nullptr ? error->line : 0;
        throw StationFileError(LineLabel(static_cast<std::size_t>(line)) + ": " + reason);
    }
    xmlNodePtr root = xmlDocGetRootElement(document.get());
    if (root == nullptr) throw StationFileError("the XML holds no element");
    // The copy is complete before the document and the parser are freed on return.
    return ElementOf(root);
}

}  // namespace mirelkan
