#pragma once

#include <windows.h>

#include <span>
#include <string>

#include "win32/panel_fonts.h"

namespace mirelkan::win32 {

// Where a text's ink lies across, from the left of the advances DrawText lays out: GDI draws an
// emboldened face wider than its advances tell, and a glyph's ink may start after its advance.
struct InkSpan {
    int left;
    int right;
};
InkSpan InkSpanOf(HDC dc, HFONT font, const std::wstring& text);

// A key's caption as it is drawn: the height of the font, one for all the keys of a kind (the one
// their widest caption's ink fits at), and the rectangle that centres this caption's ink in the
// key's area.
struct KeyCaption {
    int fontHeight;
    RECT area;
};
KeyCaption FitKeyCaption(HDC dc, Face face, int askedHeight, const RECT& area, double scale,
                         const std::wstring& text, std::span<const std::wstring> captionsOfKind);

}  // namespace mirelkan::win32
