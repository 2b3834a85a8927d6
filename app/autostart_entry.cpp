#include "app/autostart_entry.h"

#include <string_view>

namespace mirelkan {

namespace {

bool HasControlCharacter(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

// Quoting comes first: an argument with a reserved character is quoted, and in quotes ", `, $
// and \ take a backslash. Then the string value's own escaping doubles every backslash, and a
// "%" is doubled so that it is no field code.
std::string ExecArgument(std::string_view argument) {
    if (HasControlCharacter(argument))
        throw AutostartEntryError(
            "An autostart entry cannot hold a control character: "
            "the program's path and the device description must not "
            "have one.");
    constexpr std::string_view Reserved = " \"'\\><~|&;$*?#()`";
    const bool quoted = argument.empty() || argument.find_first_of(Reserved) != std::string::npos;
    std::string text = quoted ? "\"" : "";
    for (const char c : argument) {
        // The quoting's backslash, then a backslash of the argument's own, each doubled.
        if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\')) text += "\\\\";
        if (c == '\\')
            text += "\\\\";
        else if (c == '%')
            text += "%%";
        else
            text += c;
    }
    return quoted ? text + '"' : text;
}

}  // namespace

std::string AutostartEntryText(const AutostartPanel& panel) {
    std::string exec = ExecArgument(panel.program.string());
    if (panel.fullscreen) exec += " --fullscreen";
    if (panel.device) exec += " --device " + ExecArgument(*panel.device);
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Mirelkan\n"
           "Comment=Starts the front panel of the FM tuner with the session\n"
           "Exec=" +
           exec +
           "\n"
           "Icon=mirelkan\n"
           "Terminal=false\n";
}

}  // namespace mirelkan
