#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "front/face_inks.h"

namespace mirelkan::win32 {

// What a sheet shows: the system's icon (IDI_INFORMATION, IDI_ERROR), its text, and the details
// a key of its own adds under the text; none when empty.
struct SheetContent {
    LPCWSTR icon;
    std::wstring text;
    std::wstring details;
};

// Where a sheet over a screen puts its parts, in the screen's pixels: the ink height of its
// text's capitals, the icon, the scrolled text with its scroll strip at its right, OK and the
// details key (empty where the sheet has none).
struct SheetLayout {
    int textHeight;
    RECT icon;
    RECT text;
    int scrollStrip;
    RECT ok;
    RECT details;
};

SheetLayout LayOutSheet(const RECT& screen, double pixelsPerMm, bool details);

// The sheet's text, a control of its own: how far it is scrolled lies in this property of it,
// for whoever looks from outside.
inline constexpr int SheetTextId = 1005;
inline constexpr int SheetDetailsKeyId = 1006;
inline constexpr wchar_t SheetScrolledProperty[] = L"Mirelkan sheet scrolled";

// A box over the full-screen face as a sheet of the car face: a dialog with no frame over the
// whole screen, its text at least 4 mm high and scrolled where the screen is too short for it,
// its keys at least 12 mm, in the night face's colours by night. A tap anywhere on it but a key
// or the text's scroll strip closes it, as OK, Return, Escape and the key that opened it do; a
// drag over the text scrolls it.
class CarFaceSheet {
public:
    // openingKey: the virtual key that opened it (0: none).
    CarFaceSheet(HWND owner, const RECT& screen, double pixelsPerMm, front::PanelFace face,
                 SheetContent content, UINT openingKey);
    ~CarFaceSheet();
    CarFaceSheet(const CarFaceSheet&) = delete;
    CarFaceSheet& operator=(const CarFaceSheet&) = delete;

    HWND Window() const;
    // The face changed while the sheet is open: it follows.
    void Wear(front::PanelFace face);
    bool Closed() const;
    // A message of the thread's loop, taken when it is the sheet's: the opening key, or a key
    // of the dialog's.
    bool Take(const MSG& message);

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
};

// Shows the sheet until it is closed, its owner disabled meanwhile; the keyboard is the owner's
// again after.
void RunSheet(CarFaceSheet& sheet);

// A sheet over the owner's monitor at its resolution (the main monitor without one).
std::unique_ptr<CarFaceSheet> SheetOverTheScreen(HWND owner, front::PanelFace face,
                                                 SheetContent content, UINT openingKey);

}  // namespace mirelkan::win32
