/*
 * Turns CSV text into a StationList, and presets back into CSV. Reading takes two steps: Rows
 * splits the whole text into fields and undoes the quoting, then ReadCsvFile settles the columns
 * from the first row and hands each station to AddListed. Faults are thrown with a line number,
 * and one bad row refuses the whole file.
 */
#include "stations/csv_file.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "radio/preset_keys.h"
#include "stations/station_raster.h"
#include "stations/text_lines.h"

namespace mirelkan {

namespace {

struct Row {
    std::size_t line;  // where the row begins
    std::vector<std::string> fields;
};

// Walks the text once, with line counting the breaks passed, those inside quotes too. The text
// 98.2,"Jazz ""live""" gives the fields 98.2 and Jazz "live".
std::vector<Row> Rows(std::string_view text) {
    std::vector<Row> rows;
    std::size_t line = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        Row row{line, {}};
        std::string field;
        bool ended = false;
        while (!ended) {
            // A quote opens a quoted field only as the field's first character; later ones in
            // unquoted text are kept as they stand.
            if (at < text.size() && text[at] == '"') {
                const std::size_t opened = line;
                ++at;
                for (;;) {
                    if (at == text.size())
                        throw StationFileError(LineLabel(opened) + ": a quoted field does not end");
                    if (text[at] == '"') {
                        if (at + 1 < text.size() && text[at + 1] == '"') {
                            field += '"';
                            at += 2;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    if (text[at] == '\n') ++line;
                    field += text[at++];
                }
            }
            // Unquoted text, or what follows a closing quote up to the separator.
            while (at < text.size() && text[at] != ',' && text[at] != '\n') field += text[at++];
            if (at < text.size() && text[at] == ',') {
                ++at;
            } else {
                ended = true;
                if (at < text.size()) ++at, ++line;
                // The CR of a CRLF was read as part of the last field, so it is taken off here.
                if (field.ends_with('\r')) field.pop_back();
            }
            row.fields.push_back(std::move(field));
            field.clear();
        }
        // A blank line gives a single empty field and is dropped, but a row holding just a comma
        // has two fields and is kept.
        const bool blank = row.fields.size() == 1 && Trimmed(row.fields[0]).empty();
        if (!blank) rows.push_back(std::move(row));
    }
    return rows;
}

std::string Lowered(std::string_view text) {
    std::string lowered(Trimmed(text));
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

struct Columns {
    std::optional<std::size_t> key, megahertz, name;
};

std::optional<Columns> HeaderColumns(const Row& row) {
    // A first row that begins with a frequency is read as a station, whatever its other fields
    // say.
    if (ListedHertz(row.fields[0])) return std::nullopt;
    Columns columns;
    for (std::size_t at = 0; at < row.fields.size(); ++at) {
        const std::string title = Lowered(row.fields[at]);
        if (title == "key" && !columns.key) columns.key = at;
        if ((title == "mhz" || title == "frequency") && !columns.megahertz) columns.megahertz = at;
        if (title == "name" && !columns.name) columns.name = at;
    }
    // A first row of no known titles is a row of stations, whose fault its reading will name.
    if (!columns.key && !columns.megahertz && !columns.name) return std::nullopt;
    if (!columns.megahertz)
        throw StationFileError(LineLabel(row.line) + ": the header names no 'MHz' column");
    return columns;
}

std::string FieldAt(const Row& row, std::optional<std::size_t> column) {
    // Rows may be shorter than the first one: a column they lack reads as empty text, so a station
    // without a name needs no trailing comma.
    if (!column || *column >= row.fields.size()) return {};
    return row.fields[*column];
}

}  // namespace

StationList ReadCsvFile(std::string_view text) {
    const std::vector<Row> rows = Rows(text);
    StationList list;
    if (rows.empty()) return list;
    std::optional<Columns> columns = HeaderColumns(rows[0]);
    const std::size_t first = columns ? 1 : 0;
    if (!columns) {
        // The first row alone decides for all: 3,98.2,Jazz makes the list keyed, while 98.2,Jazz
        // leaves it without keys.
        columns = rows[0].fields.size() >= 3 ? Columns{0, 1, 2} : Columns{{}, 0, 1};
    }
    // Set from the columns, not the rows: a header with a key column and nothing below it is a
    // keyed list of no stations, which PlanPresets turns into eight empty keys.
    list.keyed = columns->key.has_value();
    std::vector<int> keys;
    for (std::size_t at = first; at < rows.size(); ++at) {
        const Row& row = rows[at];
        const std::string where = LineLabel(row.line);
        const std::string megahertz = FieldAt(row, columns->megahertz);
        const std::optional<std::int64_t> hertz = ListedHertz(megahertz);
        if (!hertz) throw StationFileError(where + ": '" + megahertz + "' is not a number of MHz");
        int key = 0;
        if (columns->key) {
            const std::string given(Trimmed(FieldAt(row, columns->key)));
            // The length is tested first, so an empty field is never indexed and 12 is not taken
            // for key 1.
            if (given.size() != 1 || !IsPresetKey(given[0] - '0'))
                throw StationFileError(where + ": " + NotAPresetKeyMessage(given));
            key = given[0] - '0';
            if (std::find(keys.begin(), keys.end(), key) != keys.end())
                throw StationFileError(where + ": key " + given + " is given twice");
            keys.push_back(key);
        }
        AddListed(list, key, *hertz, FieldAt(row, columns->name), where);
    }
    if (list.keyed)
        std::stable_sort(list.stations.begin(), list.stations.end(),
                         [](const Station& a, const Station& b) { return a.key < b.key; });
    return list;
}

namespace {

// Quotes a name that holds a separator, a quote or a line break, and also one with blanks at its
// ends, which shows in Trimmed changing it.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos && Trimmed(text) == text) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

std::string CsvFileText(const std::vector<Station>& presets) {
    std::string text = "key,MHz,name\r\n";
    for (const Station& station : presets)
        text += std::to_string(station.key) + "," + MegahertzText(station.hertz) + "," +
                CsvField(station.name) + "\r\n";
    return text;
}

}  // namespace mirelkan
