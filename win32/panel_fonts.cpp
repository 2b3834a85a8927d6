/*
 * Loads two font resources into the process for the lifetime of a PanelFonts and creates GDI fonts
 * from them by family name. Create is static and does not check that the faces are loaded, so it
 * needs a living PanelFonts; otherwise GDI may pick another face.
 */
#include "win32/panel_fonts.h"

#include <stdexcept>

#include "win32/resource_ids.h"

namespace mirelkan::win32 {

PanelFonts::PanelFonts() {
    for (const int resource : {MIRELKAN_FONT_OSP_DIN, MIRELKAN_FONT_LIBERATION_SANS}) {
        const HMODULE program = GetModuleHandleW(nullptr);
        // Each step runs only if the one before it succeeded, so a missing resource ends in a null
        // font just as a failed load does.
        const HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(resource), RT_RCDATA);
        const HGLOBAL data = found != nullptr ? LoadResource(program, found) : nullptr;
        DWORD faces = 0;
        const HANDLE font =
            data != nullptr ? AddFontMemResourceEx(LockResource(data),
                                                   SizeofResource(program, found), nullptr, &faces)
                            : nullptr;
        if (font == nullptr) {
            // The destructor does not run for an object whose constructor throws, so the faces
            // loaded so far are removed here.
            for (const HANDLE other : loaded_) RemoveFontMemResourceEx(other);
            throw std::runtime_error("Cannot load the font " + std::to_string(resource));
        }
        loaded_.push_back(font);
    }
}

PanelFonts::~PanelFonts() {
    for (const HANDLE font : loaded_) RemoveFontMemResourceEx(font);
}

// The names given to CreateFontW must match the family names inside the font data; the resource
// ids play no part here.
HFONT PanelFonts::Create(Face face, int pixelHeight) {
    const bool display = face == Face::Display;
    // A negative height is the height of the characters, as a face's pixel size is elsewhere.
    return CreateFontW(-pixelHeight, 0, 0, 0, display ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS,
                       ANTIALIASED_QUALITY, DEFAULT_PITCH,
                       display ? L"OSP-DIN" : L"Liberation Sans");
}

}  // namespace mirelkan::win32
