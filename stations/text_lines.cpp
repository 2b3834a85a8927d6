/*
 * Cuts text into views without copying it, so the caller's text must outlive what TextLines and
 * Trimmed return.
 */
#include "stations/text_lines.h"

namespace mirelkan {

std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        // Reached with text left after the last LF: "a\nb" gives two lines, but "a\n" gives one,
        // as the loop ends on the empty rest.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

std::string LineLabel(std::size_t number) { return "line " + std::to_string(number); }

}  // namespace mirelkan
