/*
 * Runs the system's save and open dialogs for station files, and a picker that lets a few stations
 * be chosen from a list. Export settles the file name first and then lets that name decide the
 * format of the text made from the radio's memory. Import passes the chosen path to ImportStations
 * along with a callback to PickStations, so the picker opens only when that callback is called.
 * The picker's state lives on PickStations' stack and reaches PickerProc through the dialog's
 * creation parameter.
 */
#include "win32/station_dialogs.h"

#include <commdlg.h>

#include <optional>
#include <string>

#include "front/program_title.h"
#include "radio/radio.h"
#include "stations/preset_stations.h"
#include "stations/station_file.h"
#include "stations/station_import.h"
#include "stations/station_raster.h"
#include "win32/empty_dialog.h"
#include "win32/wide_text.h"

namespace mirelkan::win32 {

namespace {

// Long paths are allowed for: the longest a path may be where they are on.
constexpr DWORD LongestPath = 32768;

// Filters as the dialogs read them: name and pattern pairs, each ended by a NUL, the whole by
// another.
constexpr wchar_t ExportFilters[] =
    L"The radio program's station file (*.radio)\0*.radio\0CSV, for a spreadsheet (*.csv)\0*.csv\0";
// The dialog counts filters from 1, so 2 is the second pair in ExportFilters; the two must change
// together.
constexpr DWORD CsvFilterIndex = 2;
constexpr wchar_t ImportFilters[] =
    L"Station lists (*.radio, *.csv, *.krp, *.xml)\0*.radio;.radio;*.csv;*.krp;*.xml\0All "
    L"files\0*.*\0";

std::filesystem::path Chosen(const std::wstring& name) { return std::filesystem::path(name); }

// The list is borrowed and only read. The picks are station numbers from 1, and stay empty until
// an OK is accepted.
struct PickerState {
    const StationList* list;
    std::vector<int> picks;
};

INT_PTR CALLBACK PickerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            // Later messages do not carry the pointer, so it is kept in the dialog's own slot,
            // where WM_COMMAND reads it back.
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            const auto& state = *reinterpret_cast<PickerState*>(lParam);
            // Turns a place in dialog units into pixels, so that the layout grows with the
            // dialog's font.
            const auto unit = [dialog](int x, int y, int width, int height) {
                RECT rect{x, y, x + width, y + height};
                MapDialogRect(dialog, &rect);
                return rect;
            };
            const auto child = [&](const wchar_t* kind, const std::wstring& text, DWORD style,
                                   int id, RECT at) {
                const HWND made = CreateWindowExW(
                    0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, at.left, at.top,
                    at.right - at.left, at.bottom - at.top, dialog,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
                // A control made by hand starts with the system font, so it is given the dialog's.
                SendMessageW(made, WM_SETFONT, SendMessageW(dialog, WM_GETFONT, 0, 0), TRUE);
                return made;
            };
            child(L"STATIC",
                  WideText("The list has " + std::to_string(state.list->stations.size()) +
                           " stations: select up to 8, for keys 1 to 8 in the list's order."),
                  SS_LEFT, -1, unit(7, 7, 220, 18));
            const HWND stations =
                child(L"LISTBOX", L"",
                      LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
                      PickerListId, unit(7, 28, 220, 120));
            // Without LBS_SORT the box keeps the order of adding, so a row's index is the
            // station's index; the picks rely on this.
            for (std::size_t at = 0; at < state.list->stations.size(); ++at) {
                const Station& station = state.list->stations[at];
                SendMessageW(
                    stations, LB_ADDSTRING, 0,
                    reinterpret_cast<LPARAM>(
                        WideText(MegahertzText(station.hertz) + " MHz  " + station.name).c_str()));
                SendMessageW(stations, LB_SETSEL, at < MostPicks, static_cast<LPARAM>(at));
            }
            child(L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, unit(113, 154, 55, 14));
            child(L"BUTTON", L"Cancel", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL,
                  unit(172, 154, 55, 14));
            // The right edge is 172 + 55 + 7 of margin = 234 units, the bottom 154 + 14 + 7 = 175.
            // The frame and caption are then added around that client area.
            RECT client = unit(0, 0, 234, 175);
            AdjustWindowRectEx(&client, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)),
                               FALSE, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
            SetWindowPos(dialog, nullptr, 0, 0, client.right - client.left,
                         client.bottom - client.top, SWP_NOMOVE | SWP_NOZORDER);
            SetFocus(stations);
            // FALSE keeps the focus just set on the list; TRUE would let the dialog manager move
            // it to its own choice.
            return FALSE;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                auto& state = *reinterpret_cast<PickerState*>(GetWindowLongPtrW(dialog, DWLP_USER));
                const HWND stations = GetDlgItem(dialog, PickerListId);
                const LRESULT count = SendMessageW(stations, LB_GETSELCOUNT, 0, 0);
                // Between one and eight, or there is nothing to set.
                if (count < 1 || static_cast<std::size_t>(count) > MostPicks) {
                    // The dialog stays open with its selection, and no picks are stored.
                    MessageBeep(MB_ICONWARNING);
                    return TRUE;
                }
                std::vector<int> rows(static_cast<std::size_t>(count));
                SendMessageW(stations, LB_GETSELITEMS, static_cast<WPARAM>(count),
                             reinterpret_cast<LPARAM>(rows.data()));
                // Rows count from 0 and picks from 1: rows 0, 2 and 5 become 1, 3 and 6.
                for (const int row : rows) state.picks.push_back(row + 1);
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            // Esc and the close box arrive here too, as the dialog manager sends IDCANCEL for
            // them.
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

void ExportStationsByDialog(HWND owner, Radio& radio) {
    std::wstring name(LongestPath, L'\0');
    // Thirteen characters replace thirteen, so the buffer keeps the full length promised in
    // nMaxFile and a NUL still follows the suggested name.
    name.replace(0, 13, L"presets.radio");
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = ExportFilters;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = LongestPath;
    dialog.lpstrTitle = L"Export stations";
    dialog.lpstrDefExt = L"radio";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    if (!GetSaveFileNameW(&dialog)) return;
    // Cuts the unused NULs off, so that the tests of the name's ending see its real end.
    name.resize(name.find(L'\0'));
    if (dialog.nFilterIndex == CsvFilterIndex &&
        FormatForName(Utf8Text(name)) != StationFormat::Csv)
        name += L".csv";
    // The format is worked out again from the final name, so a ".csv" added above also makes the
    // text CSV.
    WriteStationFile(Chosen(name), StationFileText(FormatForName(Utf8Text(name)),
                                                   PresetStations(radio.Memory())));
}

void ImportStationsByDialog(HWND owner, Radio& radio) {
    // All NULs, so the dialog opens with no name suggested.
    std::wstring name(LongestPath, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = ImportFilters;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = LongestPath;
    dialog.lpstrTitle = L"Import stations";
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    if (!GetOpenFileNameW(&dialog)) return;
    name.resize(name.find(L'\0'));
    const std::optional<std::string> told =
        ImportStations(radio, Chosen(name), Utf8Text(name),
                       [owner](const StationList& list) { return PickStations(owner, list); });
    // An empty result means there is nothing to tell, so no box is shown.
    if (!told) return;
    MessageBoxW(owner, WideText(*told).c_str(), WideText(ProgramTitle).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

std::vector<int> PickStations(HWND owner, const StationList& list) {
    PickerState state{&list, {}};
    // The picker lays its own out.
    const std::vector<WORD> layout = EmptyDialogTemplate(L"Import stations", DS_CENTER);
    // The call returns only once the dialog has ended, so state and layout, both locals, outlive
    // every use of their addresses.
    const INT_PTR chosen = DialogBoxIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(layout.data()), owner,
        &PickerProc, reinterpret_cast<LPARAM>(&state));
    // Cancelling, or a dialog that could not be made (-1), gives no picks.
    return chosen == IDOK ? state.picks : std::vector<int>{};
}

}  // namespace mirelkan::win32
