/*
 * Reads a document with XmlLite's pull reader, node by node, building the XmlElement tree as it
 * goes. The elements still open form a stack: a start pushes, an end pops, and text goes to the
 * innermost one. The text is prepared before the reader sees it and its ending is checked after
 * the last node, since the reader's own verdict is not enough for either.
 */
#include <windows.h>

#include <objidl.h>
#include <shlwapi.h>
#include <xmllite.h>

#include <memory>

#include "stations/station_list.h"
#include "stations/text_lines.h"
#include "stations/xml_document.h"

namespace mirelkan {

namespace {

// XmlLite is part of Windows; MinGW brings its header but no import library, so its one entry is
// found at run time.
using CreateReader = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);

// COM objects are counted, so the owner gives back its one reference with Release instead of
// deleting.
template <typename Interface>
struct Released {
    void operator()(Interface* object) const {
        if (object != nullptr) object->Release();
    }
};
template <typename Interface>
using ComPointer = std::unique_ptr<Interface, Released<Interface>>;

// The same depth libxml2 stops at.
constexpr LONG_PTR MostDepth = 256;

// Asks for the size first, then converts into a string of just that size. The length is passed
// along, so no terminator is counted; zero is answered early because the call fails for it.
std::string Utf8(const wchar_t* text, UINT length) {
    if (length == 0) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8.data(), size, nullptr,
                        nullptr);
    return utf8;
}

// The characters stay the reader's and stand only until it moves on, so Utf8 copies them at once.
std::string LocalName(IXmlReader& reader) {
    const wchar_t* name = nullptr;
    UINT length = 0;
    reader.GetLocalName(&name, &length);
    return Utf8(name, length);
}

std::string Value(IXmlReader& reader) {
    const wchar_t* value = nullptr;
    UINT length = 0;
    reader.GetValue(&value, &length);
    return Utf8(value, length);
}

std::size_t Line(IXmlReader& reader) {
    UINT line = 0;
    reader.GetLineNumber(&line);
    return line;
}

// Builds the error for the caller to throw, with the line the reader had reached.
StationFileError ReadingFailed(IXmlReader& reader, HRESULT result) {
    std::string reason;
    switch (result) {
        case static_cast<HRESULT>(WC_E_DTDPROHIBITED):
            reason = "a DTD with declarations is not read";
            break;
        default: {
            char code[16];
            wsprintfA(code, "%08lX", static_cast<unsigned long>(result));
            reason = std::string("the XML is not well formed (XmlLite error 0x") + code + ")";
        }
    }
    return StationFileError(LineLabel(Line(reader)) + ": " + reason);
}

// XmlLite reads a DTD whole or refuses any: a document type that only names the root, as Qt's
// documents (and so KRadio's) carry, is blanked out here, so that XmlLite may refuse the rest.
std::string WithoutBareDocumentType(std::string_view text) {
    std::string blanked(text);
    const std::size_t start = blanked.find("<!DOCTYPE");
    if (start == std::string::npos) return blanked;
    std::size_t at = start + 9;
    while (at < blanked.size() && (blanked[at] == ' ' || blanked[at] == '\t' ||
                                   blanked[at] == '\r' || blanked[at] == '\n'))
        ++at;
    while (at < blanked.size() && blanked[at] != '>' && blanked[at] != ' ' && blanked[at] != '\t' &&
           blanked[at] != '\r' && blanked[at] != '\n' && blanked[at] != '[')
        ++at;
    while (at < blanked.size() && (blanked[at] == ' ' || blanked[at] == '\t' ||
                                   blanked[at] == '\r' || blanked[at] == '\n'))
        ++at;
    // Only a name followed by the closing bracket is blanked. After anything else, such as SYSTEM
    // or a square bracket, the text goes back as it was and the reader refuses it.
    if (at == blanked.size() || blanked[at] != '>') return blanked;
    // Blanked in place with line ends kept, so the line numbers in later messages still match the
    // file.
    for (std::size_t blank = start; blank <= at; ++blank)
        if (blanked[blank] != '\n') blanked[blank] = ' ';
    return blanked;
}

// Whether the document's last tag closes its root, or is a comment or processing instruction
// after it. Wine's XmlLite closes the elements left open at the end of a cut document by itself.
bool EndsWithRoot(std::string_view text, const std::string& root) {
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    if (end == std::string_view::npos) return false;
    const std::string_view kept = text.substr(0, end + 1);
    if (kept.ends_with("-->") || kept.ends_with("?>")) return true;
    // For a root named list, a text whose last tag closes list passes; one cut after an inner
    // element's closing tag does not, as that tag bears another name.
    const std::size_t tag = kept.rfind('<');
    if (tag == std::string_view::npos) return false;
    const std::string_view last = kept.substr(tag);
    if (last.ends_with("/>")) return last.substr(1).starts_with(root);
    std::string closing = "</" + root;
    if (!last.starts_with(closing)) return false;
    const std::string_view rest = last.substr(closing.size());
    return rest.find_first_not_of(" \t\r\n") == rest.size() - 1 && rest.back() == '>';
}

}  // namespace

XmlElement ReadXmlDocument(std::string_view document) {
    const std::string text = WithoutBareDocumentType(document);
    // Looked up once for the run; a null result is kept as well, so later calls throw too.
    static const auto create = reinterpret_cast<CreateReader>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"xmllite.dll"), "CreateXmlReader")));
    if (create == nullptr) throw StationFileError("XmlLite, Windows' XML reader, is missing");
    // The stream takes its own copy of the bytes; the text is needed again for EndsWithRoot.
    ComPointer<IStream> stream(SHCreateMemStream(reinterpret_cast<const BYTE*>(text.data()),
                                                 static_cast<UINT>(text.size())));
    IXmlReader* made = nullptr;
    if (!stream || FAILED(create(__uuidof(IXmlReader), reinterpret_cast<void**>(&made), nullptr)))
        throw StationFileError("the XML reader could not be started");
    // From here the reader is released however the function is left.
    ComPointer<IXmlReader> reader(made);
    // No DTD of any kind, so no entity but the five XML has; no resolver, so nothing fetched.
    reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit);
    reader->SetProperty(XmlReaderProperty_XmlResolver, 0);
    // Deeper nesting makes Read fail, and so ends in ReadingFailed.
    reader->SetProperty(XmlReaderProperty_MaxElementDepth, MostDepth);
    if (FAILED(reader->SetInput(stream.get())))
        throw StationFileError("the XML reader could not be started");

    XmlElement root;
    // These pointers lead into children vectors, which move their elements when they grow. They
    // hold because only the innermost open element gains children: its earlier children have ended
    // and left the stack, and its ancestors' vectors do not grow meanwhile.
    std::vector<XmlElement*> open;  // the elements begun and not yet ended, innermost last
    bool rooted = false;
    for (;;) {
        XmlNodeType type = XmlNodeType_None;
        const HRESULT result = reader->Read(&type);
        // The end of the input is S_FALSE, a success code that FAILED would let through.
        if (result == S_FALSE) break;
        if (FAILED(result)) throw ReadingFailed(*reader, result);
        switch (type) {
            case XmlNodeType_Element: {
                XmlElement element;
                // Line, name and emptiness are taken while the reader stands on the element,
                // before the attribute loop moves it off.
                element.line = Line(*reader);
                element.name = LocalName(*reader);
                const bool empty = reader->IsEmptyElement();
                for (HRESULT more = reader->MoveToFirstAttribute(); more == S_OK;
                     more = reader->MoveToNextAttribute())
                    element.attributes.emplace_back(LocalName(*reader), Value(*reader));
                XmlElement* placed;
                if (open.empty()) {
                    root = std::move(element);
                    rooted = true;
                    placed = &root;
                } else {
                    open.back()->children.push_back(std::move(element));
                    // The address is taken after the push, which may have moved the vector's
                    // contents.
                    placed = &open.back()->children.back();
                }
                // An empty element brings no end node, so pushing it would leave it open and pull
                // the nodes that follow into it.
                if (!empty) open.push_back(placed);
                break;
            }
            case XmlNodeType_EndElement:
                if (!open.empty()) open.pop_back();
                break;
            case XmlNodeType_Text:
            case XmlNodeType_CDATA:
            case XmlNodeType_Whitespace:
                // Text comes in pieces around child elements and CDATA, so it is added on; outside
                // the root it is dropped.
                if (!open.empty()) open.back()->text += Value(*reader);
                break;
            default:
                break;
        }
    }
    // Asked before the next test, which relies on root having its name.
    if (!rooted) throw StationFileError("the XML holds no element");
    if (!open.empty() || !EndsWithRoot(text, root.name))
        throw StationFileError(LineLabel(Line(*reader)) + ": the XML ends too soon");
    return root;
}

}  // namespace mirelkan
