/*
 * Fits a station's name into a preset key's band by trying pixel sizes downwards and breaking the
 * words into lines anew at each. The first size at which the lines fit in both width and number
 * wins. If none does, the name is set at the least size, the surplus lines are folded into the
 * last one kept, and what is still too wide is cut.
 */
#include "front/key_name_lines.h"

#include <algorithm>
#include <sstream>

namespace mirelkan::front {

namespace {

std::vector<std::string> Words(const std::string& name) {
    std::vector<std::string> words;
    std::istringstream in(name);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Words put on lines as they come, each line as full as the width allows; a word wider than
// the width stands alone on its line.
std::vector<std::string> Broken(const std::vector<std::string>& words, int pixelSize, int wide,
                                const NameMeasure& measure) {
    std::vector<std::string> lines;
    for (const std::string& word : words) {
        if (!lines.empty() && measure.advance(pixelSize, lines.back() + ' ' + word) <= wide)
            lines.back() += ' ' + word;
        else
            lines.push_back(word);
    }
    return lines;
}

bool Fits(const std::vector<std::string>& lines, int pixelSize, int wide, int most,
          const NameMeasure& measure) {
    return static_cast<int>(lines.size()) <= most &&
           std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
               return measure.advance(pixelSize, line) <= wide;
           });
}

}  // namespace

KeyNameLines FitKeyName(const std::string& name, int wide, int high, int largest, int least,
                        const NameMeasure& measure) {
    const std::vector<std::string> words = Words(name);
    if (words.empty()) return {largest, {}};
    // Keeps least from exceeding largest, so the loop below tries at least one size.
    least = std::min(least, largest);
    const auto most = [&](int pixelSize) {
        return std::max(1, high / std::max(1, measure.lineSpacing(pixelSize)));
    };
    for (int size = largest; size >= least; --size) {
        std::vector<std::string> lines = Broken(words, size, wide, measure);
        if (Fits(lines, size, wide, most(size), measure)) return {size, std::move(lines)};
    }
    std::vector<std::string> lines = Broken(words, least, wide, measure);
    const auto kept = static_cast<std::size_t>(most(least));
    if (lines.size() > kept) {
        std::string rest;
        // Starts at the last line kept: of 4 lines with 2 kept, the second, third and fourth
        // become one.
        for (std::size_t line = kept - 1; line < lines.size(); ++line)
            rest += (rest.empty() ? "" : " ") + lines[line];
        lines.resize(kept);
        lines.back() = rest;
    }
    // The last line cut after a whole word where one fits with "…", else within its word.
    std::vector<std::string> last = Words(lines.back());
    const auto joined = [&] {
        std::string line;
        for (const std::string& word : last) line += (line.empty() ? "" : " ") + word;
        return line;
    };
    if (measure.advance(least, joined()) > wide) {
        while (last.size() > 1 && measure.advance(least, joined() + "…") > wide) last.pop_back();
        // A single word too wide is left as it is here, for the loop below to cut.
        if (last.size() < Words(lines.back()).size()) lines.back() = joined() + "…";
    }
    for (std::string& line : lines)
        if (measure.advance(least, line) > wide) line = measure.elided(least, line, wide);
    return {least, std::move(lines)};
}

}  // namespace mirelkan::front
