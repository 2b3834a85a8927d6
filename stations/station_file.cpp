/*
 * Finds the reader a text belongs to and picks the writer for a format. ReadStationText is the way
 * in for reading: ReadAnyFormat goes by content alone, never by a file name, and the list it
 * returns is then checked for being empty.
 */
#include "stations/station_file.h"

#include <algorithm>
#include <cctype>

#include "stations/csv_file.h"
#include "stations/radio_file.h"
#include "stations/text_lines.h"
#include "stations/xml_document.h"
#include "stations/xml_station_lists.h"

namespace mirelkan {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

StationFormat FormatForName(std::string_view name) {
    // The smaller length keeps the subtraction from wrapping for names under four characters.
    std::string end(name.substr(name.size() - std::min<std::size_t>(name.size(), 4)));
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == ".csv" ? StationFormat::Csv : StationFormat::Radio;
}

namespace {

StationList ReadAnyFormat(std::string_view data) {
    const std::size_t nul = data.find('\0');
    if (nul != std::string_view::npos) {
        const auto line = std::count(data.begin(), data.begin() + nul, '\n') + 1;
        throw StationFileError(LineLabel(static_cast<std::size_t>(line)) +
                               ": binary data, not a station list");
    }
    // XML keeps its own byte-order mark: its parser reads the encoding from it.
    const std::string_view text = data.starts_with(ByteOrderMark) ? data.substr(3) : data;
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && text[first] == '<')
        return ReadXmlStationList(ReadXmlDocument(data));
    // CSV comes last because it has no mark to be known by; text that fits no format gets its
    // error from the CSV reader.
    if (LooksLikeRadioFile(text)) return ReadRadioFile(text);
    return ReadCsvFile(text);
}

}  // namespace

StationList ReadStationText(std::string_view data) {
    StationList list = ReadAnyFormat(data);
    // A list of skipped stations alone is let through, so that StationListText can still show
    // them.
    if (!list.keyed && list.stations.empty() && list.skipped.empty())
        throw StationFileError("the file holds no station");
    return list;
}

std::string StationFileText(StationFormat format, const std::vector<Station>& presets) {
    return format == StationFormat::Csv ? CsvFileText(presets) : RadioFileText(presets);
}

std::filesystem::path PathFromUtf8(std::string_view name) {
    // Going through char8_t makes the bytes count as UTF-8 on Windows too, where a narrow string
    // would be read in the system's code page.
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::string Utf8Name(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

}  // namespace mirelkan
