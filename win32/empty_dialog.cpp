/*
 * Builds the dialog template as a run of words: the zeroed header, then menu, class, caption and
 * font, in the order Windows reads them.
 */
#include "win32/empty_dialog.h"

#include <string>

namespace mirelkan::win32 {

std::vector<WORD> EmptyDialogTemplate(std::wstring_view caption, DWORD styles) {
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    auto* dialog = reinterpret_cast<DLGTEMPLATE*>(words.data());
    // Written before anything is appended, because growing the vector may move it and leave this
    // pointer dangling.
    dialog->style = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | styles;
    words.push_back(0);  // no menu
    words.push_back(0);  // the dialog class
    for (const wchar_t character : caption) words.push_back(character);
    words.push_back(0);
    words.push_back(8);  // points
    for (const wchar_t character : std::wstring(L"MS Shell Dlg")) words.push_back(character);
    words.push_back(0);
    return words;
}

}  // namespace mirelkan::win32
