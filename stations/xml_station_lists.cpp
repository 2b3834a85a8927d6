/*
 * Turns a parsed XML document into a station list by walking its whole tree once and picking out
 * the elements of two formats, told apart by name. Each match gets a label with its number and
 * line, which goes into the error for a bad frequency and along with the entry to AddListed. A
 * document without a match in either format is an error.
 */
#include "stations/xml_station_lists.h"

#include <functional>
#include <optional>

#include "stations/station_raster.h"
#include "stations/text_lines.h"

namespace mirelkan {

namespace {

const char* const KRadioStation = "FrequencyRadioStation";
const char* const GnomeradioStation = "station";

// Parent before children, so stations come in the document's order however deep they are nested.
void Visit(const XmlElement& element, const std::function<void(const XmlElement&)>& visit) {
    visit(element);
    for (const XmlElement& child : element.children) Visit(child, visit);
}

// Each format counts for itself from 1: the second gnomeradio station is "<station> 2" with its
// line.
std::string Where(const XmlElement& element, std::size_t number) {
    return "<" + element.name + "> " + std::to_string(number) + " (" + LineLabel(element.line) +
           ")";
}

std::int64_t Hertz(const std::string& megahertz, const std::string& where) {
    const std::optional<std::int64_t> hertz = ListedHertz(megahertz);
    if (!hertz) throw StationFileError(where + ": '" + megahertz + "' is not a number of MHz");
    return *hertz;
}

}  // namespace

StationList ReadXmlStationList(const XmlElement& root) {
    StationList list;
    std::size_t kradio = 0;
    std::size_t gnomeradio = 0;
    Visit(root, [&](const XmlElement& element) {
        if (element.name == KRadioStation) {
            const std::string where = Where(element, ++kradio);
            std::string name(Trimmed(element.ChildText("name")));
            if (name.empty()) name = Trimmed(element.ChildText("shortname"));
            AddListed(list, 0, Hertz(element.ChildText("frequency"), where), name, where);
        } else if (element.name == GnomeradioStation && element.Attribute("freq") != nullptr) {
            // A "station" without "freq" is neither listed nor counted, so a document holding only
            // such elements ends in the error below.
            const std::string where = Where(element, ++gnomeradio);
            const std::string* name = element.Attribute("name");
            AddListed(list, 0, Hertz(*element.Attribute("freq"), where),
                      name != nullptr ? *name : "", where);
        }
    });
    if (kradio == 0 && gnomeradio == 0)
        throw StationFileError("<" + root.name +
                               ">: neither a KRadio station list nor a gnomeradio one");
    return list;
}

}  // namespace mirelkan
