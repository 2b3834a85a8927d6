/*
 * Makes the text of the information box and its licence details, and shows them as a modal dialog
 * or as a car face sheet. ShowInformationBox keeps a Box on its stack and passes its address in
 * the dialog's creation parameter; BoxProc stores it in DWLP_USER, Lay creates and measures the
 * controls, and ToggleDetails later reads the same Box to grow or shrink the window. The id given
 * to EndDialog comes back as the choice.
 */
#include "win32/information_box.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "front/information_text.h"
#include "front/licence_details.h"
#include "front/program_title.h"
#include "front/program_version.h"
#include "memory/station_memory.h"
#include "win32/empty_dialog.h"
#include "win32/resource_ids.h"
#include "win32/wide_text.h"

namespace mirelkan::win32 {

namespace {

// The faces' licences as the resource script holds them, in front::EmbeddedFaces()'s order.
constexpr std::array LicenceResources{MIRELKAN_LICENCE_OSP_DIN, MIRELKAN_LICENCE_LIBERATION_SANS};

// In dialog units: the box's margin, the width of its text, its buttons and the details' height.
constexpr int Margin = 7;
constexpr int TextWidth = 260;
constexpr int ButtonWidth = 60;
constexpr int ButtonHeight = 14;
constexpr int DetailsHeight = 150;
constexpr int IconSize = 32;  // pixels at 96 dpi, as the system draws it

// Copies a raw resource of the program into a string, or gives an empty one where it isn't found.
// The size comes from SizeofResource because raw data need not end in a zero, and the loaded
// memory belongs to the module, so nothing is freed.
std::string ResourceText(int id) {
    const HMODULE program = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(id), RT_RCDATA);
    const HGLOBAL data = found != nullptr ? LoadResource(program, found) : nullptr;
    if (data == nullptr) return {};
    return std::string(static_cast<const char*>(LockResource(data)),
                       SizeofResource(program, found));
}

struct Box {
    std::wstring text;
    bool detailsShown = false;
    // Measured once in Lay. ToggleDetails sets the height from it and not from the current window,
    // so repeated toggles cannot add up.
    int collapsedHeight = 0;  // of the window, in pixels
};

// MapDialogRect scales by the box's own font, so the results hold for this box alone. With left
// and top 0, the rectangle's right and bottom are simply the width and height in pixels, which
// callers rely on.
RECT DialogUnits(HWND box, int left, int top, int width, int height) {
    RECT rect{left, top, left + width, top + height};
    MapDialogRect(box, &rect);
    return rect;
}

// For a child window the menu argument carries the control's id. A new control starts with the
// system font, so it is given the box's, the one Lay measures the text with.
HWND Child(HWND box, const wchar_t* className, const wchar_t* text, DWORD style, int id,
           const RECT& at) {
    const HWND child = CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, at.left,
                                       at.top, at.right - at.left, at.bottom - at.top, box,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                       GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, SendMessageW(box, WM_GETFONT, 0, 0), FALSE);
    return child;
}

// Keeps the box wholly on its monitor's work area, at the place given where there is room: its
// details may grow it past a car PC's 800x480.
void Place(HWND box, POINT at) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& room = monitor.rcWork;
    RECT window;
    GetWindowRect(box, &window);
    const LONG width = window.right - window.left;
    const LONG height = window.bottom - window.top;
    // The inner max keeps clamp's upper bound from falling under its lower one when the box is
    // larger than the work area; the top left corner then wins. On a work area from 0 to 480, a
    // box 520 high gets max(0, -40) = 0 and stands at the top.
    at.x = std::clamp(at.x, room.left, std::max(room.left, room.right - width));
    at.y = std::clamp(at.y, room.top, std::max(room.top, room.bottom - height));
    SetWindowPos(box, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Lay(HWND box, Box& shown) {
    const HDC dc = GetDC(box);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    const RECT margin = DialogUnits(box, Margin, Margin, TextWidth, ButtonHeight);
    // 32 pixels at 96 dpi become 48 at 144.
    const int icon = MulDiv(IconSize, GetDeviceCaps(dc, LOGPIXELSX), 96);
    // Right of the icon with a margin between; margin.right already holds one margin plus the
    // text's width, so the text gets TextWidth to wrap in. Its bottom starts at its top, and
    // DT_CALCRECT moves it down without drawing.
    RECT text{margin.left + icon + margin.left, margin.top, margin.right + icon + margin.left,
              margin.top};
    DrawTextW(dc, shown.text.c_str(), static_cast<int>(shown.text.size()), &text,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, previous);
    ReleaseDC(box, dc);

    const HWND iconControl =
        Child(box, L"STATIC", nullptr, SS_ICON, -1,
              {margin.left, margin.top, margin.left + icon, margin.top + icon});
    SendMessageW(iconControl, STM_SETICON,
                 reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_INFORMATION)), 0);
    Child(box, L"STATIC", shown.text.c_str(), SS_LEFT | SS_NOPREFIX, -1, text);

    const int buttonsTop = std::max(text.bottom, margin.top + icon) + margin.top;
    const RECT button = DialogUnits(box, 0, 0, ButtonWidth, ButtonHeight);
    const int width = text.right + margin.left;
    const RECT details{margin.left, buttonsTop, text.right, buttonsTop + button.bottom};
    Child(box, L"BUTTON", L"Show Details...", BS_PUSHBUTTON | WS_TABSTOP, DetailsButtonId,
          {details.left, details.top, details.left + button.right, details.bottom});
    // The station files' buttons between, as the Linux box has them.
    for (const auto& [caption, id, place] :
         {std::tuple{L"Export stations...", ExportStationsId, 1},
          std::tuple{L"Import stations...", ImportStationsId, 2}}) {
        // Slots of one button and one margin, counted from the details button in slot 0: with
        // buttons 100 wide and margins of 12, these start 112 and 224 to its right.
        const int left = details.left + place * (button.right + margin.left);
        Child(box, L"BUTTON", caption, BS_PUSHBUTTON | WS_TABSTOP, id,
              {left, details.top, left + button.right, details.bottom});
    }
    const HWND ok = Child(
        box, L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK,
        {width - margin.left - button.right, buttonsTop, width - margin.left, details.bottom});
    const RECT detailsText = DialogUnits(box, 0, 0, 0, DetailsHeight);
    const HWND licences =
        Child(box, L"EDIT", WithReturns(LicenceDetails()).c_str(),
              ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
              DetailsTextId,
              {margin.left, details.bottom + margin.top, text.right,
               details.bottom + margin.top + detailsText.bottom});
    // Child makes its controls visible. The details lie below the collapsed window's edge, and
    // hiding them also keeps Tab from reaching them.
    ShowWindow(licences, SW_HIDE);

    // From the client area to the whole window: the frame pushes left and top below zero, so the
    // size is taken as differences.
    RECT client{0, 0, width, details.bottom + margin.top};
    AdjustWindowRectEx(&client, static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(box, GWL_EXSTYLE)));
    shown.collapsedHeight = client.bottom - client.top;
    SetWindowPos(box, nullptr, 0, 0, client.right - client.left, shown.collapsedHeight,
                 SWP_NOMOVE | SWP_NOZORDER);
    // Centred over the panel, as a message box is.
    RECT owner{};
    GetWindowRect(GetWindow(box, GW_OWNER), &owner);
    Place(box, {(owner.left + owner.right - (client.right - client.left)) / 2,
                (owner.top + owner.bottom - shown.collapsedHeight) / 2});
    SetFocus(ok);
}

void ToggleDetails(HWND box, Box& shown) {
    shown.detailsShown = !shown.detailsShown;
    const HWND licences = GetDlgItem(box, DetailsTextId);
    RECT details;
    GetWindowRect(licences, &details);
    RECT window;
    GetWindowRect(box, &window);
    // The details begin exactly where the collapsed client area ends, so the window grows by their
    // height and one margin beneath.
    const int grown = details.bottom - details.top + DialogUnits(box, 0, 0, 0, Margin).bottom;
    SetWindowPos(box, nullptr, 0, 0, window.right - window.left,
                 shown.collapsedHeight + (shown.detailsShown ? grown : 0),
                 SWP_NOMOVE | SWP_NOZORDER);
    // After the resize, since Place reads the window's current size. It starts from the old corner
    // and moves the box just as far as the work area asks.
    Place(box, {window.left, window.top});
    ShowWindow(licences, shown.detailsShown ? SW_SHOW : SW_HIDE);
    SetDlgItemTextW(box, DetailsButtonId,
                    shown.detailsShown ? L"Hide Details..." : L"Show Details...");
}

INT_PTR CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrW(box, DWLP_USER, lParam);
            Lay(box, *reinterpret_cast<Box*>(lParam));
            // FALSE keeps the focus Lay put on OK; TRUE would let the dialog manager choose.
            return FALSE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                // Escape and the close button arrive as IDCANCEL and count as OK.
                case IDOK:
                case IDCANCEL:
                    EndDialog(box, IDOK);
                    return TRUE;
                case ExportStationsId:
                case ImportStationsId:
                    EndDialog(box, LOWORD(wParam));
                    return TRUE;
                case DetailsButtonId:
                    ToggleDetails(box, *reinterpret_cast<Box*>(GetWindowLongPtrW(box, DWLP_USER)));
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

}  // namespace

std::wstring InformationText(std::uint32_t adaptersAttachedNow, const std::string& boardFailure) {
    return WideText(front::InformationText(
        adaptersAttachedNow, "the first FTDI adapter", StationMemoryLocationForCurrentUser(),
        std::string(ProgramLicence) +
            " Its text comes with the program, in LICENSE.\n"
            "\n"
            "The faces embedded in the program are OSP-DIN (Debian's fonts-opendin) and "
            "Liberation Sans (fonts-liberation2), both under the SIL Open Font License 1.1; "
            "their licences are in the details, and come with the program, in "
            "font-licence-OSP-DIN.txt and font-licence-LiberationSans.txt.",
        boardFailure));
}

std::wstring LicenceDetails() {
    std::vector<std::string> texts;
    // A resource that isn't found adds an empty text, so the others keep their places in the order
    // of the faces.
    for (const int resource : LicenceResources) texts.push_back(ResourceText(resource));
    return WideText(front::LicenceDetails(texts));
}

InformationChoice ShowInformationBox(HWND owner, std::uint32_t adaptersAttachedNow,
                                     const std::string& boardFailure) {
    Box shown{InformationText(adaptersAttachedNow, boardFailure)};
    // The box lays its own out to fit its text.
    const std::vector<WORD> layout = EmptyDialogTemplate(WideText(ProgramTitle));
    const INT_PTR closed = DialogBoxIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(layout.data()), owner,
        &BoxProc, reinterpret_cast<LPARAM>(&shown));
    // Other results are taken as OK, including the 0 or -1 of a dialog that could not be opened.
    if (closed == ExportStationsId) return InformationChoice::ExportStations;
    if (closed == ImportStationsId) return InformationChoice::ImportStations;
    return InformationChoice::Ok;
}

std::unique_ptr<CarFaceSheet> InformationSheet(HWND owner, front::PanelFace face,
                                               std::uint32_t adaptersAttachedNow,
                                               const std::string& boardFailure) {
    return SheetOverTheScreen(
        owner, face,
        {IDI_INFORMATION, InformationText(adaptersAttachedNow, boardFailure), LicenceDetails()},
        'I');
}

}  // namespace mirelkan::win32
