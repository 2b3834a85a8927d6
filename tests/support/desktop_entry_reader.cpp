/*
 * Reads one value out of a desktop entry's text and splits an Exec value into the arguments it
 * starts. The two functions chain: DesktopEntryValue returns the value with its escapes intact,
 * and DesktopExecArguments undoes them in one pass before a second pass applies the quoting and
 * percent rules. A missing key gives nullopt, while a malformed Exec value gives an empty list,
 * never a partial one.
 */
#include "tests/support/desktop_entry_reader.h"

#include <algorithm>

namespace mirelkan::testing {

std::optional<std::string> DesktopEntryValue(std::string_view entry, std::string_view key) {
    // The equals sign belongs to the prefix, so looking up Name does not stop at a line starting
    // with Name[de]=. The first matching line wins, whatever group it stands in.
    const std::string prefix = std::string(key) + "=";
    std::size_t at = 0;
    while (at < entry.size()) {
        // The last line may lack a newline; min then turns npos into the text's size.
        const std::size_t end = std::min(entry.find('\n', at), entry.size());
        const std::string_view line = entry.substr(at, end - at);
        if (line.starts_with(prefix)) return std::string(line.substr(prefix.size()));
        at = end + 1;
    }
    return std::nullopt;
}

std::vector<std::string> DesktopExecArguments(std::string_view exec) {
    std::string unescaped;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        if (exec[i] != '\\') {
            unescaped += exec[i];
            continue;
        }
        if (++i == exec.size()) return {};
        switch (exec[i]) {
            case '\\':
                unescaped += '\\';
                break;
            case 's':
                unescaped += ' ';
                break;
            case 'n':
                unescaped += '\n';
                break;
            case 't':
                unescaped += '\t';
                break;
            case 'r':
                unescaped += '\r';
                break;
            default:
                return {};
        }
    }

    std::vector<std::string> arguments;
    // An optional tells "no argument yet" from an empty one, so a quoted empty string still counts
    // as an argument.
    std::optional<std::string> argument;
    bool quoted = false;
    for (std::size_t i = 0; i < unescaped.size(); ++i) {
        const char c = unescaped[i];
        if (c == '%') {
            // Only "%%" may stand here: the field codes are for launchers given files.
            if (++i == unescaped.size() || unescaped[i] != '%') return {};
            if (!argument) argument.emplace();
            argument->push_back('%');
        } else if (quoted) {
            if (c == '"') {
                // The argument stays open after its closing quote, so "a"b reads as ab.
                quoted = false;
            } else if (c == '\\') {
                if (++i == unescaped.size()) return {};
                const char escaped = unescaped[i];
                // In the entry's text a dollar inside quotes is written \\$: the first pass leaves
                // \$, and this step leaves $.
                if (escaped != '"' && escaped != '`' && escaped != '$' && escaped != '\\')
                    return {};
                argument->push_back(escaped);
            } else {
                argument->push_back(c);
            }
        } else if (c == ' ') {
            if (argument) arguments.push_back(*argument);
            argument.reset();
        } else if (c == '"' && !argument) {
            quoted = true;
            argument.emplace();
        } else if (std::string_view("\t\n\"'\\><~|&;$*?#()`").find(c) != std::string_view::npos) {
            return {};  // reserved: only in quotes, and a quote only at an argument's start
        } else {
            if (!argument) argument.emplace();
            argument->push_back(c);
        }
    }
    if (quoted) return {};
    if (argument) arguments.push_back(*argument);
    return arguments;
}

}  // namespace mirelkan::testing
